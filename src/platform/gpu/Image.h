#pragma once
// A picture of one texture, its size the texture's; the texture can be swapped at any time.
// A colour other than white tints it.
#include <memory>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

class Image : public DisplayObject {
public:
    static std::shared_ptr<Image> create(std::shared_ptr<Texture> texture) {
        return std::shared_ptr<Image>(new Image(std::move(texture)));
    }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }
    // Smoothing off draws the texture's pixels as sharp squares when scaled.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, const RenderState& state) override;

protected:
    explicit Image(std::shared_ptr<Texture> texture);

private:
    std::shared_ptr<Texture> texture_;
    uint32_t color_ = 0xFFFFFF;
    bool smoothing_ = true;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace platform::gpu
