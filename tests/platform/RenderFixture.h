#pragma once
// A GPU display engine on a software device of 480 x 800, drawn frame by frame into memory.
#include <memory>

#include "platform/gpu/Painter.h"
#include "platform/gpu/Rendra.h"

namespace gpu_test {

struct RenderFixture {
    RenderFixture() : device(platform::gpu::RenderDevice::createSoftware(480, 800)), rendra(*device, 480, 800) {
        rendra.stage().setStageWidth(480);
        rendra.stage().setStageHeight(800);
        rendra.start();
        rendra.dispatchPendingEvents();
    }
    platform::gpu::Sprite& root() { return *rendra.root(); }
    // Draws the stage and gives the picture.
    std::shared_ptr<platform::image::BitmapData> frame() {
        platform::gpu::Painter painter(*device);
        painter.setTarget(nullptr);
        device->clearTarget(0xFF000000);
        rendra.render(painter, {});
        lastDrawCalls = painter.drawCalls();
        return device->readPixels({0, 0, 480, 800});
    }
    std::unique_ptr<platform::gpu::RenderDevice> device;
    platform::gpu::Rendra rendra;
    int lastDrawCalls = 0;
};

}  // namespace gpu_test
