/*
 * Decodes the logo from PNG bytes embedded in the program, once per object; a missing item throws
 * an error that names it.
 */
#include "sproutfall/scene/splash/SplashLogoImage.h"

#include <stdexcept>
#include <string>

#include "sproutfall/clipweave/EmbeddedItems.h"

namespace sproutfall::scene::splash {

SplashLogoImage::SplashLogoImage() {
    auto bytes = clipweave::EmbeddedItems::find(ITEM);
    if (!bytes) throw std::runtime_error(std::string("the embedded picture is missing: ") + ITEM);
    bitmap_ = platform::image::BitmapData::fromPng(*bytes, ITEM);
}

}  // namespace sproutfall::scene::splash
