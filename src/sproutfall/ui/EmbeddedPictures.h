#pragma once
// The pictures compiled into the program ("picture.DialogPanel" and the rest, PNG), read on
// first use and kept; the clips of the classic layer find their pictures here.
#include <map>
#include <memory>
#include <string>

#include "platform/classic/PictureSource.h"

namespace sproutfall::ui {

class EmbeddedPictures : public platform::classic::PictureSource {
public:
    static constexpr const char* ITEM_PREFIX = "picture.";

    // Null when no picture of that name is embedded; throws std::runtime_error when the
    // embedded bytes are not a picture.
    std::shared_ptr<const platform::image::BitmapData> picture(const std::string& name) const override;

private:
    mutable std::map<std::string, std::shared_ptr<const platform::image::BitmapData>> read_;
};

}  // namespace sproutfall::ui
