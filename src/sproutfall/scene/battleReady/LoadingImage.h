#pragma once
// The embedded loading picture of the battle entry screens; the GPU start-up shows it as the
// loading cover.
#include <memory>

#include "platform/image/BitmapData.h"

namespace sproutfall::scene::battleReady {

class LoadingImage {
public:
    // A size of 0 keeps the picture's own size.
    LoadingImage(int width, int height);
    const std::shared_ptr<platform::image::BitmapData>& bitmap() const { return bitmap_; }

    static constexpr const char* ITEM = "picture.LoadingImage";

private:
    std::shared_ptr<platform::image::BitmapData> bitmap_;
};

}  // namespace sproutfall::scene::battleReady
