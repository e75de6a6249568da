/*
 * Takes the screen size from the installed runtime and applies one scale to both axes, so the
 * stage keeps its proportions.
 */
#include "sproutfall/util/SceneViewUtil.h"

#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::util {

void SceneViewUtil::fitFlashLayerToScreen(platform::gpu::DisplayObject& layer) {
    auto& runtime = PlatformContext::runtime();
    fitFlashLayerToScreen(layer, runtime.screenWidth(), runtime.screenHeight());
}

void SceneViewUtil::fitFlashLayerToScreen(platform::gpu::DisplayObject& layer, double w, double h) {
    if (w / h > 0.6) {
        // At 1200 x 1600 the ratio is 0.75, so the scale is 2 and x is (1200 - 960) / 2 = 120.
        const double scale = h / 800.0;
        layer.setScaleX(scale);
        layer.setScaleY(scale);
        layer.setPosition((w - 480.0 * scale) / 2.0, 0);
    } else {
        // At 960 x 2000 the scale is 2, which leaves 400 below the stage.
        const double scale = w / 480.0;
        layer.setScaleX(scale);
        layer.setScaleY(scale);
        layer.setPosition(0, 0);
    }
}

platform::geom::Rectangle SceneViewUtil::makeRectangleForViewPort() {
    auto& runtime = PlatformContext::runtime();
    return {0, 0, double(runtime.screenWidth()), double(runtime.screenHeight())};
}

}  // namespace sproutfall::util
