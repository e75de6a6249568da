/*
 * Decodes the embedded PNG and, when asked for another size, redraws it into a new bitmap; a
 * missing item throws.
 */
#include "sproutfall/scene/battleReady/LoadingImage.h"

#include <stdexcept>

#include "sproutfall/clipweave/EmbeddedItems.h"

namespace sproutfall::scene::battleReady {

LoadingImage::LoadingImage(int width, int height) {
    auto bytes = clipweave::EmbeddedItems::find(ITEM);
    if (!bytes) throw std::runtime_error(std::string("the embedded picture is missing: ") + ITEM);
    auto picture = platform::image::BitmapData::fromPng(*bytes, ITEM);
    // Both sizes must be positive to count, so 200 by 0 keeps the original. A 400 by 300 picture
    // asked for at 200 by 300 is scaled by 0.5 and 1, without keeping its proportions.
    if (width > 0 && height > 0 && (width != picture->width() || height != picture->height())) {
        auto scaled = std::make_shared<platform::image::BitmapData>(width, height);
        scaled->drawScaled(*picture, double(width) / picture->width(), double(height) / picture->height());
        picture = scaled;
    }
    bitmap_ = picture;
}

}  // namespace sproutfall::scene::battleReady
