/*
 * Fetches the credits picture by name on construction and throws if the lookup gives null, so
 * bitmap() is non-null afterwards.
 */
#include "sproutfall/scene/credits/CreditsImage.h"

#include <stdexcept>

#include "sproutfall/ui/EmbeddedPictures.h"

namespace sproutfall::scene::credits {

CreditsImage::CreditsImage() : bitmap_(ui::EmbeddedPictures().picture(PICTURE)) {
    if (!bitmap_) throw std::runtime_error(std::string("the embedded picture is missing: ") + PICTURE);
}

}  // namespace sproutfall::scene::credits
