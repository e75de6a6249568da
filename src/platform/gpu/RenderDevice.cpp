/*
 * Wraps an SDL renderer and makes the textures that live on it. createTexture and
 * createRenderTarget fill in a TextureSource, let makeSdlTexture build the SDL side, and list the
 * source in sources_. That list lets recover rebuild or clear textures after a reset and lets the
 * destructor detach those still held elsewhere; its pointers are weak, so it keeps no texture
 * alive. target_ mirrors the renderer's current target, so code that switches the SDL target
 * directly has to put it back or reset both.
 */
#include "platform/gpu/RenderDevice.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::gpu {

RenderDevice::RenderDevice(SDL_Renderer* renderer) : renderer_(renderer), self_(std::make_shared<RenderDevice*>(this)) {
    if (!renderer_) throw std::invalid_argument("no renderer");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // When the query fails, the device counts as not software, and Painter then takes its plain
    // quad path.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<RenderDevice> RenderDevice::createSoftware(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        // No device exists yet to own the surface, so it is freed here before the throw.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    auto device = std::make_unique<RenderDevice>(r);
    // From here on the destructor frees the surface; a device built around a caller's renderer
    // leaves ownSurface_ null.
    device->ownSurface_ = surface;
    return device;
}

RenderDevice::~RenderDevice() {
    // Textures still held by display objects must not touch the renderer after it is gone.
    self_.reset();
    // SDL_DestroyRenderer also destroys the renderer's textures, so sources that are still alive
    // drop their pointers first. The surface goes last because the software renderer draws into
    // it.
    for (auto& w : sources_)
        if (auto s = w.lock()) s->texture_ = nullptr;
    SDL_DestroyRenderer(renderer_);
    if (ownSurface_) SDL_FreeSurface(ownSurface_);
}

SDL_Point RenderDevice::outputSize() const {
    SDL_Point p{0, 0};
    SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
    return p;
}

SDL_Texture* RenderDevice::makeSdlTexture(TextureSource& source) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       source.target_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                       source.width_, source.height_);
    if (!t) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (source.target_) {
        // Drawing into a target leaves its colours multiplied by alpha; where the renderer can,
        // the target is drawn as such. The software renderer cannot: there, what was drawn
        // half-transparent onto a transparent part of a target shows darker than it should.
        static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(t, premultiplied);
        // Clearing needs the new texture as the target. The previous one is put back because
        // target_ is not updated here, and setTarget would otherwise skip a switch that is needed.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, t);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
    } else if (source.pixels_) {
        const SDL_Surface* s = source.pixels_->surface();
        SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
    }
    source.smoothing_ = -1;
    return t;
}

std::shared_ptr<TextureSource> RenderDevice::createTexture(std::shared_ptr<const image::BitmapData> pixels) {
    if (!pixels) throw std::invalid_argument("a texture needs pixels");
    auto source = std::shared_ptr<TextureSource>(new TextureSource());
    source->width_ = pixels->width();
    source->height_ = pixels->height();
    source->pixels_ = std::move(pixels);
    source->device_ = self_;
    source->texture_ = makeSdlTexture(*source);
    // Entries of destroyed sources are dropped at each creation, so the list does not grow with
    // every texture ever made.
    std::erase_if(sources_, [](const std::weak_ptr<TextureSource>& w) { return w.expired(); });
    sources_.push_back(source);
    return source;
}

std::shared_ptr<TextureSource> RenderDevice::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a render texture needs a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    auto source = std::shared_ptr<TextureSource>(new TextureSource());
    source->width_ = width;
    source->height_ = height;
    source->target_ = true;
    source->device_ = self_;
    source->texture_ = makeSdlTexture(*source);
    std::erase_if(sources_, [](const std::weak_ptr<TextureSource>& w) { return w.expired(); });
    sources_.push_back(source);
    return source;
}

void RenderDevice::recover(bool deviceReset) {
    ++resets_;
    // The target is unset in SDL and in target_ first, since the texture it points at may be
    // destroyed in the loop.
    SDL_SetRenderTarget(renderer_, nullptr);
    target_ = nullptr;
    for (auto& w : sources_) {
        auto s = w.lock();
        if (!s) continue;
        if (deviceReset) {
            if (s->texture_) SDL_DestroyTexture(s->texture_);
            // makeSdlTexture uploads the kept pixels again, or clears a render target. The
            // TextureSource stays the same object, so its holders need not fetch a new one.
            s->texture_ = makeSdlTexture(*s);
        } else if (s->target_) {
            // A targets-only reset leaves the SDL textures in place, so targets are just cleared
            // and textures made from pixels are skipped.
            SDL_SetRenderTarget(renderer_, s->texture_);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
        }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::setTarget(TextureSource* target) {
    if (target == target_) return;
    if (target && !target->target_) throw std::invalid_argument("drawing into a texture that is not a render texture");
    SDL_SetRenderTarget(renderer_, target ? target->texture_ : nullptr);
    target_ = target;
}

void RenderDevice::clearTarget(uint32_t argb) {
    // The colour is 0xAARRGGBB: 0xFF000000 gives red, green and blue 0 with alpha 255, which is
    // opaque black.
    SDL_SetRenderDrawColor(renderer_, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    SDL_RenderClear(renderer_);
}

std::shared_ptr<image::BitmapData> RenderDevice::readPixels(const SDL_Rect& area) const {
    auto bitmap = std::make_shared<image::BitmapData>(area.w, area.h, true, 0);
    SDL_Surface* s = bitmap->surface();
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
        throw std::runtime_error(std::string("cannot read the picture back: ") + SDL_GetError());
    bitmap->touch();
    return bitmap;
}

}  // namespace platform::gpu
