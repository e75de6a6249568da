#pragma once
// The screenshot that goes with a share: what the GPU layer shows, 450 pixels wide.
#include <memory>

#include "platform/gpu/Rendra.h"
#include "platform/image/BitmapData.h"

namespace sproutfall::util {

class ViralUtil {
public:
    static constexpr int SHARE_WIDTH = 450;

    // The engine's current picture at the screen's resolution, scaled to 450 pixels wide; the
    // height keeps the screen's proportion, its fraction cut. Opaque, black where nothing is drawn.
    static std::shared_ptr<platform::image::BitmapData> getOptimizedScreenShot(platform::gpu::Rendra& rendra);
};

}  // namespace sproutfall::util
