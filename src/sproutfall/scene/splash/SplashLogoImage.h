#pragma once
// The embedded logo bitmap, 482 by 421 pixels, that the logo animation shows.
#include <memory>

#include "platform/image/BitmapData.h"

namespace sproutfall::scene::splash {

class SplashLogoImage {
public:
    static constexpr const char* ITEM = "picture.SplashLogoImage";

    // Reads the embedded picture; throws when the program carries none.
    SplashLogoImage();
    const std::shared_ptr<platform::image::BitmapData>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<platform::image::BitmapData> bitmap_;
};

}  // namespace sproutfall::scene::splash
