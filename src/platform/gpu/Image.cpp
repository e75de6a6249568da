/*
 * Draws one texture as a single quad and maps the texture's size for its bounds. The constructor
 * and setTexture both refuse a null texture.
 */
#include "platform/gpu/Image.h"

#include <stdexcept>

#include "platform/gpu/Painter.h"

namespace platform::gpu {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_) throw std::invalid_argument("an image needs a texture");
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (!texture) throw std::invalid_argument("an image needs a texture");
    texture_ = std::move(texture);
}

geom::Rectangle Image::getBounds(const DisplayObject* targetSpace) const {
    const double w = texture_ ? texture_->width() : 0, h = texture_ ? texture_->height() : 0;
    return getTransformationMatrix(targetSpace).transformRect({0, 0, w, h});
}

void Image::render(Painter& painter, const RenderState& state) {
    if (!texture_) return;
    const geom::Rectangle& region = texture_->region();
    geom::Rectangle local{0, 0, region.width, region.height};
    // The bounds use the texture's width and height, but the quad has the region's size, so a
    // frame shifts it into place: a frame x of -3 puts the quad's left edge at 3.
    if (const auto& frame = texture_->frame()) {
        local.x = -frame->x;
        local.y = -frame->y;
    }
    painter.drawQuad(state.matrix, local, texture_.get(), state.tint(color_), state.alpha, smoothing_);
}

}  // namespace platform::gpu
