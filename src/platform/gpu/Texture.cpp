/*
 * Pairs a shared source with the rectangle of it to show, and builds whole-source textures from a
 * colour or a bitmap through the render device. Several textures can share one source.
 */
#include "platform/gpu/Texture.h"

#include <stdexcept>

#include "platform/gpu/RenderDevice.h"

namespace platform::gpu {

Texture::Texture(std::shared_ptr<TextureSource> source) : source_(std::move(source)) {
    // Checked before the size is read from the source on the next line.
    if (!source_) throw std::invalid_argument("a texture needs a source");
    region_ = {0, 0, double(source_->width()), double(source_->height())};
}

Texture::Texture(std::shared_ptr<TextureSource> source, const geom::Rectangle& region,
                 std::optional<geom::Rectangle> frame)
    : source_(std::move(source)), region_(region), frame_(frame) {
    // The region is stored as given; TextureAtlas checks its regions before it gets here.
    if (!source_) throw std::invalid_argument("a texture needs a source");
}

std::shared_ptr<Texture> Texture::fromColor(RenderDevice& device, int width, int height, uint32_t argb) {
    auto bitmap = std::make_shared<image::BitmapData>(width, height, true, argb);
    return std::make_shared<Texture>(device.createTexture(std::move(bitmap)));
}

std::shared_ptr<Texture> Texture::fromBitmap(RenderDevice& device, std::shared_ptr<const image::BitmapData> bitmap) {
    return std::make_shared<Texture>(device.createTexture(std::move(bitmap)));
}

}  // namespace platform::gpu
