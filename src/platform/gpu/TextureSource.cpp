/*
 * Manages the SDL texture behind a source: its release, its pixel uploads and its scale mode.
 */
#include "platform/gpu/TextureSource.h"

#include <stdexcept>

namespace platform::gpu {

TextureSource::~TextureSource() {
    // SDL destroys a renderer's textures along with it, so the texture is freed here only while
    // the device lives.
    if (texture_ && !device_.expired()) SDL_DestroyTexture(texture_);
}

void TextureSource::update(std::shared_ptr<const image::BitmapData> pixels) {
    if (!pixels || pixels->width() != width_ || pixels->height() != height_)
        throw std::invalid_argument("new pixels of a texture must keep its size");
    // The pixels are kept even when there is no texture to upload to.
    pixels_ = std::move(pixels);
    if (texture_ && !device_.expired()) {
        const SDL_Surface* s = pixels_->surface();
        SDL_UpdateTexture(texture_, nullptr, s->pixels, s->pitch);
    }
}

void TextureSource::applySmoothing(bool smoothing) {
    // The initial -1 matches neither choice, so the first call reaches SDL.
    if (!texture_ || smoothing_ == int(smoothing)) return;
    SDL_SetTextureScaleMode(texture_, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    smoothing_ = int(smoothing);
}

}  // namespace platform::gpu
