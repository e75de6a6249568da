#pragma once
// The staff credits as one embedded picture, 600 by 800 with alpha.
#include <memory>

#include "platform/image/BitmapData.h"

namespace sproutfall::scene::credits {

class CreditsImage {
public:
    static constexpr const char* PICTURE = "CreditsImage";

    // Throws when the build embeds no such picture.
    CreditsImage();
    const std::shared_ptr<const platform::image::BitmapData>& bitmap() const { return bitmap_; }

private:
    std::shared_ptr<const platform::image::BitmapData> bitmap_;
};

}  // namespace sproutfall::scene::credits
