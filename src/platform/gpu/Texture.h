#pragma once
// What an image shows: a rectangle of a texture source (all of it, or a region of an atlas), with
// the optional frame of a trimmed region that restores its untrimmed size.
#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Rectangle.h"
#include "platform/gpu/TextureSource.h"

namespace platform::gpu {

class RenderDevice;

class Texture {
public:
    // The whole source.
    explicit Texture(std::shared_ptr<TextureSource> source);
    // A region of a source, in its pixels; a frame places the region inside a larger picture.
    Texture(std::shared_ptr<TextureSource> source, const geom::Rectangle& region,
            std::optional<geom::Rectangle> frame = std::nullopt);
    virtual ~Texture() = default;

    // A texture of one plain colour (0xAARRGGBB).
    static std::shared_ptr<Texture> fromColor(RenderDevice& device, int width, int height, uint32_t argb);
    static std::shared_ptr<Texture> fromBitmap(RenderDevice& device, std::shared_ptr<const image::BitmapData> bitmap);

    // The size an image of this texture takes: the frame's when there is one.
    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    const geom::Rectangle& region() const { return region_; }
    const std::optional<geom::Rectangle>& frame() const { return frame_; }
    const std::shared_ptr<TextureSource>& source() const { return source_; }

private:
    std::shared_ptr<TextureSource> source_;
    geom::Rectangle region_;
    std::optional<geom::Rectangle> frame_;
};

}  // namespace platform::gpu
