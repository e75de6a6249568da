#pragma once
// One texture of the render device. It keeps the pixels it was made from, so the device can make
// it again after the graphics device was reset; a render target comes back cleared.
#include <SDL.h>

#include <memory>

#include "platform/image/BitmapData.h"

namespace platform::gpu {

class RenderDevice;

class TextureSource {
public:
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return target_; }
    // The SDL texture, or null once the device is gone.
    SDL_Texture* sdlTexture() const { return texture_; }
    // Uploads new pixels of the same size (text and classic pictures redraw this way).
    void update(std::shared_ptr<const image::BitmapData> pixels);
    const std::shared_ptr<const image::BitmapData>& pixels() const { return pixels_; }
    // Applies a smoothing choice to the SDL texture when it differs from the last one.
    void applySmoothing(bool smoothing);

private:
    friend class RenderDevice;
    TextureSource() = default;

    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool target_ = false;
    int smoothing_ = -1;  // unknown
    std::shared_ptr<const image::BitmapData> pixels_;
    std::weak_ptr<RenderDevice*> device_;
};

}  // namespace platform::gpu
