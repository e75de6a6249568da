/*
 * Wraps one SDL surface of 32-bit ARGB pixels, which the object owns and frees. Bitmaps come from
 * a size and a colour, or from a decoded picture that fromSurface converts to the common format.
 * Pixel access, copying and scaling rely on that format, and drawing methods call touch() after
 * changing pixels. Fills and single-pixel writes force alpha to 255 on a bitmap that is not
 * transparent.
 */
#include "platform/image/BitmapData.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace platform::image {

namespace {

// A packed format: each pixel read as a uint32_t is 0xAARRGGBB on any byte order, so getPixel32
// and setPixel32 need no conversion.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* makeSurface(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a bitmap needs a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!s) throw std::runtime_error(std::string("cannot make a bitmap: ") + SDL_GetError());
    return s;
}

// Rounds outwards so that partly covered pixels are included: x = 1.5 with width 2 ends at 3.5 and
// becomes pixels 1 to 3, a width of 3.
SDL_Rect toSdl(const geom::Rectangle& r) {
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    const int x1 = int(std::ceil(r.right())), y1 = int(std::ceil(r.bottom()));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillArgb)
    : surface_(makeSurface(width, height)), transparent_(transparent) {
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    if (!transparent_) fillArgb |= 0xFF000000u;
    SDL_FillRect(surface_, nullptr, fillArgb);
}

BitmapData::BitmapData(SDL_Surface* surface, bool transparent) : surface_(surface), transparent_(transparent) {
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
}

// Takes over the surface: it is either kept or freed after conversion, also when the conversion
// fails, so the caller must not use it again.
std::shared_ptr<BitmapData> BitmapData::fromSurface(SDL_Surface* surface, bool transparent) {
    if (!surface) throw std::invalid_argument("no surface");
    SDL_Surface* converted = surface;
    if (surface->format->format != kFormat) {
        converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
        SDL_FreeSurface(surface);
        if (!converted) throw std::runtime_error(std::string("cannot convert a picture: ") + SDL_GetError());
    }
    return std::shared_ptr<BitmapData>(new BitmapData(converted, transparent));
}

std::shared_ptr<BitmapData> BitmapData::fromPng(std::span<const uint8_t> bytes, const std::string& sourceName) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here. Empty input gives no stream at
    // all and ends in the exception below.
    if (rw) SDL_RWclose(rw);
    if (!s) throw std::runtime_error(sourceName + ": not a readable PNG picture (" + IMG_GetError() + ")");
    return fromSurface(s, true);
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path) {
    // IMG_Load works out the format itself, so other kinds of picture that SDL_image supports load
    // too.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) throw std::runtime_error(path + ": cannot read the picture (" + IMG_GetError() + ")");
    return fromSurface(s, true);
}

BitmapData::~BitmapData() { SDL_FreeSurface(surface_); }

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Outside the bitmap reads as 0, the same as a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    // The pitch is in bytes and may be larger than width * 4, so rows are stepped in bytes before
    // the cast.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    if (!transparent_) argb |= 0xFF000000u;
    auto* row = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch;
    reinterpret_cast<uint32_t*>(row)[x] = argb;
    touch();
}

void BitmapData::fillRect(const geom::Rectangle& r, uint32_t argb) {
    if (!transparent_) argb |= 0xFF000000u;
    SDL_Rect rect = toSdl(r);
    // SDL clips the rectangle to the surface, so one that reaches over the edge is fine.
    SDL_FillRect(surface_, &rect, argb);
    touch();
}

void BitmapData::copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, int destX, int destY) {
    SDL_Rect src = toSdl(sourceRect);
    SDL_Rect dst{destX, destY, src.w, src.h};
    // Without blending the source pixels replace the old ones, alpha included. This sets the mode
    // on the source's surface, although the source is const here.
    SDL_SetSurfaceBlendMode(source.surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.surface_, &src, surface_, &dst);
    touch();
}

void BitmapData::drawScaled(const BitmapData& source, double scaleX, double scaleY) {
    // Sizes are cut down to whole pixels: a width of 5 at scale 0.5 becomes 2. A result of 0 or
    // less draws nothing.
    const int w = int(source.width() * scaleX), h = int(source.height() * scaleY);
    if (w <= 0 || h <= 0) return;
    // The stretch overwrites its target, so it goes to a temporary surface that can then be
    // blended in.
    SDL_Surface* scaled = makeSurface(w, h);
    SDL_Rect dst{0, 0, w, h};
    if (SDL_SoftStretchLinear(source.surface_, nullptr, scaled, &dst) != 0) {
        SDL_FreeSurface(scaled);
        throw std::runtime_error(std::string("cannot scale a bitmap: ") + SDL_GetError());
    }
    // Unlike copyPixels, this blends: transparent parts of the source leave what is already there,
    // starting from the top left corner.
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(scaled, nullptr, surface_, &dst);
    SDL_FreeSurface(scaled);
    touch();
}

void BitmapData::savePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot write the picture (" + IMG_GetError() + ")");
}

}  // namespace platform::image
