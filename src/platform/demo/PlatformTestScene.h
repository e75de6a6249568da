#pragma once
// A small scene that shows the platform layers working, which main runs until the game exists;
// a later issue replaces it with the game. It draws tiles from an atlas made at start, a frame
// animation, a spinning image, texts in Japanese and Chinese, a button, and a trail that touches
// stamp into a render texture, with a classic-layer title bar over them.
#include <memory>

#include "platform/classic/ClipLibrary.h"
#include "platform/gpu/AssetStore.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/FrameAnimation.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/Application.h"

namespace platform::demo {

class PlatformTestScene : public runtime::Application {
public:
    void start(runtime::Runtime& runtime) override;

    // Stage positions of what the scene shows, for tests that look at its picture.
    static constexpr double BUTTON_X = 140, BUTTON_Y = 600, BUTTON_W = 200, BUTTON_H = 80;
    static constexpr double TRAIL_Y = 420, TRAIL_H = 140;

private:
    void build();
    void makeAtlas();
    void onTouch(runtime::Event& e);

    runtime::Runtime* runtime_ = nullptr;
    gpu::AssetStore assets_;
    classic::ClipLibrary clips_;
    std::shared_ptr<gpu::FrameAnimation> blinker_;
    std::shared_ptr<gpu::TextField> counter_;
    std::shared_ptr<gpu::RenderTexture> trail_;
    std::shared_ptr<gpu::Quad> brush_;
    int taps_ = 0;
};

}  // namespace platform::demo
