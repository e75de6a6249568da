// The menu background on the authored picture: the tile table, the areas too low to build,
// the endless scroll on clock time, and building again after a dispose.
#include <gtest/gtest.h>

#include "fakes/FakeRuntime.h"
#include "platform/PixelProbe.h"
#include "platform/gpu/Image.h"
#include "sproutfall/ui/AuthoredAssets.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/PlatformContext.h"

namespace {

using platform::geom::Rectangle;
using sproutfall::ui::BackgroundAnimation;

// Holds a background built from the authored picture and tile table, with a fake runtime whose
// clock the tests move by hand. The background is constructed before SetUp installs the runtime,
// so its constructor runs without this platform context; presetArea and init do their work
// afterwards.
struct Background : ::testing::Test {
    fakes::FakeRuntime runtime;
    BackgroundAnimation bg{kit_test::authoredPicture("BackgroundAnimationI"),
                           kit_test::authoredText("BackgroundAnimationX.xml")};

    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        runtime.rendra().start();
        runtime.gap();
    }
    // The runtime is a member and ends with the test, so the global pointer to it must be cleared
    // first.
    void TearDown() override { sproutfall::util::PlatformContext::install(nullptr); }
    // Child 0 is the plain back and child 1 the moving pattern. Valid only while the background is
    // available, as getSprite is null otherwise.
    platform::gpu::Sprite& patterns() { return static_cast<platform::gpu::Sprite&>(*bg.getSprite()->getChildAt(1)); }
};

TEST_F(Background, A480By800AreaIsThreeRowsOfTwoTilesAsTallAsTheArea) {
    bg.presetArea({5, 7, 480.9, 800.6});  // cut to whole numbers
    bg.init();
    ASSERT_TRUE(bg.isAvailable());
    auto& main = *bg.getSprite();
    EXPECT_EQ(main.x(), 5);
    EXPECT_EQ(main.y(), 7);
    ASSERT_EQ(main.numChildren(), 2);
    auto& back = *main.getChildAt(0);
    EXPECT_EQ(back.width(), 480);
    EXPECT_EQ(back.height(), 800);
    std::vector<std::pair<double, double>> at;
    for (const auto& tile : patterns().children()) {
        EXPECT_EQ(tile->width(), 800);
        EXPECT_EQ(tile->height(), 800);
        at.emplace_back(tile->x(), tile->y());
    }
    // Neighbouring tiles are 760 apart in both directions, so tiles of 800 overlap by 40. The rows
    // go upwards from 40 because the pattern moves down.
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{
                      {-40, 40}, {720, 40}, {-40, -720}, {720, -720}, {-40, -1480}, {720, -1480}}));
}

TEST_F(Background, AnAreaFortyUnitsTallOrLessBuildsNothing) {
    bg.init();
    EXPECT_FALSE(bg.isAvailable()) << "no area yet";
    // 40.9 is cut to 40 and so still counts as too low; 41 further down is the smallest whole
    // height that builds.
    for (double h : {40.0, 40.9, 0.0, -100.0}) {
        bg.presetArea({0, 0, 480, h});
        bg.init();
        EXPECT_FALSE(bg.isAvailable()) << h;
        EXPECT_EQ(bg.getSprite(), nullptr);
    }
    // The failed attempts must leave no animation running.
    EXPECT_EQ(runtime.rendra().juggler().size(), 0u);
    bg.dispose();  // nothing to dispose
    bg.presetArea({0, 0, 480, 41});
    bg.init();
    EXPECT_TRUE(bg.isAvailable());
    EXPECT_EQ(patterns().getChildAt(0)->width(), 41);
}

TEST_F(Background, ThePatternDriftsDownAndLeftForeverOnClockTime) {
    bg.presetArea({0, 0, 480, 800});
    bg.init();
    bg.init();  // while available: the same background goes on
    EXPECT_EQ(runtime.rendra().juggler().size(), 1u);
    // Only the clock moves and no frame is drawn. 380 units in 10 s is 38 per second.
    runtime.gap(10000);
    EXPECT_NEAR(patterns().x(), -380, 1e-6);
    EXPECT_NEAR(patterns().y(), 380, 1e-6);
    // A cycle lasts 20 s and covers 760 units, exactly the distance between two tiles, so the jump
    // back to the start does not show. The 5 s left over give 190.
    runtime.gap(15000);  // 25 s: a quarter into the second cycle
    EXPECT_NEAR(patterns().x(), -190, 1e-6);
    EXPECT_NEAR(patterns().y(), 190, 1e-6);
}

TEST_F(Background, DisposeStopsItAndTheNextInitBuildsItAgain) {
    bg.presetArea({0, 0, 480, 800});
    bg.init();
    auto first = bg.getSprite();
    // Puts the sprite on a layer as a scene would, to see that dispose stops the animation but
    // leaves removing the sprite to whoever added it.
    runtime.rendra().root()->addChild(first);
    bg.dispose();
    EXPECT_FALSE(bg.isAvailable());
    EXPECT_EQ(bg.getSprite(), nullptr);
    EXPECT_EQ(runtime.rendra().juggler().size(), 0u);
    EXPECT_EQ(first->parent(), runtime.rendra().root().get()) << "it stays on its layer";
    // A second dispose in a row must do no harm.
    bg.dispose();

    bg.presetArea({0, 0, 480, 700});
    bg.init();
    ASSERT_TRUE(bg.isAvailable());
    EXPECT_NE(bg.getSprite(), first);
    // The new tiles follow the new area, so nothing of the first build's size is kept.
    EXPECT_EQ(patterns().getChildAt(0)->height(), 700);
}

TEST_F(Background, ItDrawsTheFieldWithItsPattern) {
    bg.presetArea({0, 0, 480, 800});
    bg.init();
    runtime.rendra().root()->addChild(bg.getSprite());
    runtime.frame();
    auto picture = runtime.picture();
    // The field's green everywhere, lighter at the top than at the bottom.
    const uint32_t top = picture->getPixel32(2, 2), bottom = picture->getPixel32(2, 797);
    EXPECT_GT((top >> 8) & 0xFF, (bottom >> 8) & 0xFF);
    EXPECT_GT((top >> 8) & 0xFF, (top >> 16) & 0xFF) << "green";
    // The pattern's light marks cross many rows of it.
    int marked = 0;
    // Looks at every fourth row, 200 rows in all.
    for (int y = 0; y < 800; y += 4) {
        int lo = 255, hi = 0;
        for (int x = 0; x < 480; x += 2) {
            const int red = int((picture->getPixel32(x, y) >> 16) & 0xFF);
            lo = std::min(lo, red);
            hi = std::max(hi, red);
        }
        // Adds 1 for a row whose red values differ by more than 24. A field shaded only from top
        // to bottom has the same red all along a row and would add nothing.
        marked += hi - lo > 24;
    }
    EXPECT_GT(marked, 40);
}

}  // namespace
