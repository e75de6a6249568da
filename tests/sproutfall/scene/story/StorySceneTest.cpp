// The story on the real view root: each page's white flash, its text's pop and its next button
// 1.6 s after it opened, the way from the first page to the second and into the tutorial's battle
// loading, the back key that does nothing, and no music started or stopped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ProbeScene.h"
#include "platform/gpu/Quad.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/MenuViewFixture.h"
#include "sproutfall/scene/story/StoryScene.h"
#include "sproutfall/scene/story/StorySceneClipweaveView.h"

using namespace sproutfall;
using scene::story::StoryScene;
using scene::story::StorySceneClipweaveView;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using util::SeKind;

namespace {

// Drives the real story scene with the scene that follows it swapped for a probe, so the end of
// the story shows up as a line in the trace. SetUp puts the probe in place before the game starts,
// enter changes to the story, advance moves the clock frame by frame, and flash looks for the
// white quad on the game layer.
class StorySceneTest : public menus_test::MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        StoryScene::tutorialBattleReadyScene = [this] {
            return std::make_shared<fakes::ProbeScene>("battleReady StageTutorial", trace,
                                                       context::ViewSceneKind::of(context::ViewSceneKind::Blank));
        };
        start();
    }
    void TearDown() override {
        // The factory is static and its lambda captures this fixture, so it must be put back
        // before the fixture goes away.
        StoryScene::restoreDefaultScenes();
        MenuViewFixture::TearDown();
    }
    void enter() {
        MenuViewFixture::enter("sproutfall.scene.story.StoryScene");
        // Drops the stops recorded on the way into the story, so that the check at the end covers
        // only what comes after it.
        runtime.recordedAudio().stops.clear();
    }
    std::shared_ptr<StorySceneClipweaveView> view() const { return viewAs<StorySceneClipweaveView>(); }
    // Frames `millis` apart until `total` milliseconds have passed.
    void advance(int64_t total, int64_t millis = 1000 / 30) {
        // Whole steps are run, so the time can overshoot: advance(400) at 33 ms makes 13 frames,
        // 429 ms in all.
        for (int64_t t = 0; t < total; t += millis) {
            runtime.gap(millis);
            runtime.frame();
        }
    }
    // The white flash on top of the GPU layer, while it lasts.
    platform::gpu::Quad* flash() {
        auto& game = *root->gameLayer;
        auto* quad = dynamic_cast<platform::gpu::Quad*>(game.getChildAt(game.numChildren() - 1).get());
        // Null also when the topmost child is something else, which is how the tests see that the
        // flash has gone.
        return quad && quad->color() == 0xFFFFFF ? quad : nullptr;
    }
};

TEST_F(StorySceneTest, EachPageFlashesInPopsItsTextAndShowsItsNextButtonAfterOnePointSixSeconds) {
    enter();
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_TRUE(flash());
    // The quad reaches from x -60 to 540, so it is centred on 240.
    EXPECT_EQ(flash()->x(), -60);
    EXPECT_EQ(flash()->getBounds(nullptr).width, 600);
    EXPECT_EQ(flash()->getBounds(nullptr).height, 854);
    EXPECT_EQ(v->pageLayer->getChildAt(0), v->pageImages[0]);
    EXPECT_EQ(v->textLayer->numChildren(), 0);
    advance(400);
    ASSERT_TRUE(flash());
    EXPECT_NEAR(flash()->alpha(), 0.5, 0.05) << "a linear fade";
    // 16 more frames bring the clock to 957 ms: the flash is over and the text has been added, but
    // has not reached full size.
    advance(500);
    EXPECT_FALSE(flash());
    ASSERT_EQ(v->textLayer->numChildren(), 1);
    EXPECT_LT(v->textImages[0]->scaleX(), 1) << "the text still pops";
    EXPECT_EQ(v->textImages[0]->pivotX(), 210);
    EXPECT_EQ(v->textImages[0]->pivotY(), 67);
    // 19 more frames make 1584 ms in all, just 16 ms short of the button's 1.6 s. Changing the
    // frame step or one of the waits above can push this past the limit.
    advance(600);  // 1.5 s
    EXPECT_FALSE(v->nextButton->visible());
    tap(*v->nextButton);
    EXPECT_EQ(v->currentPageIndex, 0) << "a hidden button takes no tap";
    // Seven frames more, 1815 ms, which is past both the button's time and the end of the pop.
    advance(200);
    EXPECT_TRUE(v->nextButton->visible());
    EXPECT_EQ(v->textImages[0]->scaleX(), 1);
    EXPECT_EQ(v->nextButton->x(), 340);
    EXPECT_EQ(v->nextButton->y(), 680);
    savePicture("story-page1");

    tap(*v->nextButton);
    EXPECT_EQ(v->currentPageIndex, 1);
    EXPECT_THAT(played(), ElementsAre(sound(SeKind::Button01)));
    EXPECT_FALSE(v->nextButton->visible());
    EXPECT_EQ(v->pageLayer->getChildAt(0), v->pageImages[1]);
    EXPECT_TRUE(flash());
    // The second page runs its own 1.6 s from the tap; 52 frames give 1716 ms.
    advance(1700);
    EXPECT_TRUE(v->nextButton->visible());
    savePicture("story-page2");

    tap(*v->nextButton);
    EXPECT_THAT(*trace, ElementsAre("start battleReady StageTutorial"));
    // The list keeps the first page's sound, and the last page answers with a different one.
    EXPECT_THAT(played(), ElementsAre(sound(SeKind::Button01), sound(SeKind::Button03)));
    EXPECT_EQ(root->gameLayer->numChildren(), 0) << "the story leaves the layer empty";
    // No music started or stopped on the way.
    EXPECT_TRUE(runtime.recordedAudio().stops.empty());
}

TEST_F(StorySceneTest, TheBackKeyIsTakenAndDoesNothing) {
    enter();
    // Waits until the next button is up, so a back key that acted like that button would change
    // the page index.
    advance(2000);
    EXPECT_FALSE(backKey()) << "the game stays";
    EXPECT_EQ(scene(), "[object StoryScene]");
    EXPECT_EQ(view()->currentPageIndex, 0);
    EXPECT_TRUE(played().empty());
}

TEST_F(StorySceneTest, UntilTheBattleLoadingSceneIsPartOfTheGameTheEndOfTheStoryStopsWithItsName) {
    // Takes away the probe that SetUp installed, so the default factory runs and throws.
    StoryScene::restoreDefaultScenes();
    enter();
    advance(1700);
    tap(*view()->nextButton);
    advance(1700);
    try {
        tap(*view()->nextButton);
        // Reached only when the tap did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("StageTutorial"));
    }
}

}  // namespace
