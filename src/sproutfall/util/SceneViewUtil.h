#pragma once
// Fits the classic layers and the GPU viewport to the device's screen.
#include "platform/geom/Rectangle.h"
#include "platform/gpu/DisplayObject.h"

namespace sproutfall::util {

class SceneViewUtil {
public:
    // Scales and places a classic layer so that the 480 x 800 stage fits the full screen: by the
    // height, centred, on screens wider than 3:5; by the width, at the top, otherwise.
    static void fitFlashLayerToScreen(platform::gpu::DisplayObject& layer);
    static void fitFlashLayerToScreen(platform::gpu::DisplayObject& layer, double screenWidth, double screenHeight);
    // (0, 0, full-screen width, full-screen height) in device pixels.
    static platform::geom::Rectangle makeRectangleForViewPort();
};

}  // namespace sproutfall::util
