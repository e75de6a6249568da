#pragma once
// A rectangle of one plain colour, from (0, 0) to (width, height) in its own space.
#include <memory>

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

class Quad : public DisplayObject {
public:
    static std::shared_ptr<Quad> create(double width, double height, uint32_t rgb = 0xFFFFFF) {
        return std::shared_ptr<Quad>(new Quad(width, height, rgb));
    }
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, const RenderState& state) override;

protected:
    Quad(double width, double height, uint32_t rgb) : localWidth_(width), localHeight_(height), color_(rgb) {}

private:
    double localWidth_;
    double localHeight_;
    uint32_t color_;
};

}  // namespace platform::gpu
