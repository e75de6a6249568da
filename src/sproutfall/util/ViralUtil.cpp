/*
 * Draws the screen at full size into a temporary bitmap, then scales that into the picture
 * returned.
 */
#include "sproutfall/util/ViralUtil.h"

namespace sproutfall::util {

std::shared_ptr<platform::image::BitmapData> ViralUtil::getOptimizedScreenShot(platform::gpu::Rendra& rendra) {
    using platform::image::BitmapData;
    const int x = rendra.screenWidth(), y = rendra.screenHeight();
    BitmapData screen(x, y, false, 0xFF000000);
    rendra.drawToBitmap(screen);
    // One factor serves both axes: a 480 x 800 screen gives 0.9375 and a height of 750.
    const double s = double(SHARE_WIDTH) / x;
    auto shot = std::make_shared<BitmapData>(SHARE_WIDTH, int(s * y), false, 0xFF000000);
    shot->drawScaled(screen, s, s);
    return shot;
}

}  // namespace sproutfall::util
