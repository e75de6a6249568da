// The platform test scene on a fake runtime: it sets the engine up from the engine's own events,
// and its button counts taps made through the engine's touches.
#include <gtest/gtest.h>

#include "fakes/FakeRuntime.h"
#include "platform/PixelProbe.h"
#include "platform/demo/PlatformTestScene.h"
#include "platform/gpu/TextField.h"

using namespace platform;

TEST(PlatformTestScene, BuildsOnceTheEngineReportsItsContextAndRootAndCountsButtonTaps) {
    fakes::FakeRuntime rt;
    demo::PlatformTestScene scene;
    scene.start(rt);
    EXPECT_FALSE(rt.rendra().root());
    rt.gap();  // context created: the scene starts the engine
    rt.gap();  // root created: the scene builds itself
    ASSERT_TRUE(rt.rendra().root());
    rt.frame();
    EXPECT_TRUE(probe::pixelNear(*rt.picture(), 10, 790, 0xFF23452C));

    const double x = demo::PlatformTestScene::BUTTON_X + 100, y = demo::PlatformTestScene::BUTTON_Y + 40;
    rt.rendra().pointerDown(x, y);
    rt.rendra().pointerUp(x, y);
    rt.rendra().pointerDown(x, y);
    rt.rendra().pointerUp(x + 300, y);  // released outside: no tap
    gpu::TextField* counter = nullptr;
    for (const auto& c : rt.rendra().root()->children())
        if (auto* b = dynamic_cast<gpu::DisplayObjectContainer*>(c.get()); b && b->numChildren() == 2)
            counter = dynamic_cast<gpu::TextField*>(b->getChildAt(1).get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), "タップ 1");

    runtime::Event deactivate(runtime::Runtime::DEACTIVATE);
    rt.application().dispatchEvent(deactivate);
    EXPECT_EQ(rt.frameRate(), 0);
}
