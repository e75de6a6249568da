#pragma once
// Where the pictures of clips come from, by name (the embedded assets, or a test's bitmaps).
#include <memory>
#include <string>

#include "platform/image/BitmapData.h"

namespace platform::classic {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Null when there is no picture of that name.
    virtual std::shared_ptr<const image::BitmapData> picture(const std::string& name) const = 0;
};

}  // namespace platform::classic
