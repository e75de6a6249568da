#pragma once
// A picture in memory: 32-bit pixels 0xAARRGGBB, row after row. Loads and writes PNG.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/geom/Rectangle.h"

namespace platform::image {

class BitmapData {
public:
    // A bitmap filled with one colour; an opaque bitmap ignores the colour's alpha.
    BitmapData(int width, int height, bool transparent = true, uint32_t fillArgb = 0x00000000);
    // Takes ownership of a surface and converts it to the bitmap's pixel format.
    static std::shared_ptr<BitmapData> fromSurface(SDL_Surface* surface, bool transparent = true);
    // Throws std::runtime_error naming the source when the bytes are not a picture.
    static std::shared_ptr<BitmapData> fromPng(std::span<const uint8_t> bytes, const std::string& sourceName);
    static std::shared_ptr<BitmapData> loadPng(const std::string& path);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    bool transparent() const { return transparent_; }
    geom::Rectangle rect() const { return {0, 0, double(width()), double(height())}; }

    uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const geom::Rectangle& r, uint32_t argb);
    // Copies a region of another bitmap in, pixel for pixel, alpha included.
    void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, int destX, int destY);
    // Draws another bitmap scaled into this one's top-left corner, smoothed, blending by alpha.
    void drawScaled(const BitmapData& source, double scaleX, double scaleY);
    // Throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& path) const;

    SDL_Surface* surface() const { return surface_; }
    // Grows on every change of the pixels, so textures made from the bitmap know to refresh.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    BitmapData(SDL_Surface* surface, bool transparent);
    SDL_Surface* surface_;
    bool transparent_;
    uint64_t version_ = 0;
};

}  // namespace platform::image
