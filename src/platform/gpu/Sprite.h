#pragma once
// The plain container of the display tree, with an optional clip rectangle in its own space:
// nothing of its children outside the rectangle is drawn or hit.
#include <memory>
#include <optional>

#include "platform/gpu/DisplayObjectContainer.h"

namespace platform::gpu {

class Sprite : public DisplayObjectContainer {
public:
    static std::shared_ptr<Sprite> create() { return std::shared_ptr<Sprite>(new Sprite()); }

    const std::optional<geom::Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<geom::Rectangle> r) { clipRect_ = r; }

    geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const geom::Point& local) override;
    void render(Painter& painter, const RenderState& state) override;

protected:
    Sprite() = default;

private:
    std::optional<geom::Rectangle> clipRect_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform::gpu
