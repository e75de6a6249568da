// The tutorial battle's view scene on the real view root, under a real tutorial battle: its layer
// stack, the field picture on the ground, the markers on the caption layer above the rail, the
// touches from the first draw on, the pause controls and the back key, the refusals and the
// tutorial-end overlay. With SPROUTFALL_TEST_PICTURES set to a folder, the field as the screen
// shows it is written there as tutorial.png to be looked at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gpu/Button.h"
#include "platform/gpu/Image.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/BattleTutorialSceneClipweaveView.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/TutorialEndClipweaveView.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/effect/TutorialEffectClipweaveView.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"
#include "sproutfall/ui/EmbeddedPictures.h"

namespace {

using platform::gpu::DisplayObject;
using sproutfall::scene::battle::BattleTutorialScene;
using sproutfall::scene::battle::BattleTutorialSceneClipweaveView;
using ::testing::ElementsAre;

class BattleTutorialSceneClipweaveViewTest : public battle_view_test::BattleViewFixture {
protected:
    std::shared_ptr<BattleTutorialSceneClipweaveView> enterTutorial() {
        scene = std::make_shared<BattleTutorialScene>();
        top->logic->changeState(scene, LATTIX_POS);
        return tutorialView();
    }
    std::shared_ptr<BattleTutorialSceneClipweaveView> tutorialView() const {
        return std::dynamic_pointer_cast<BattleTutorialSceneClipweaveView>(root->currentScene());
    }
    static std::vector<const DisplayObject*> childrenOf(const platform::gpu::DisplayObjectContainer& c) {
        std::vector<const DisplayObject*> out;
        for (const auto& child : c.children()) out.push_back(child.get());
        return out;
    }
    void backKey() {
        platform::runtime::KeyboardEvent key(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(key);
        EXPECT_TRUE(key.defaultPrevented);
    }

    std::shared_ptr<BattleTutorialScene> scene;
};

TEST_F(BattleTutorialSceneClipweaveViewTest, TheLayersStackAsTheNormalBattlesWithTheGroundTexturesAmongThem) {
    auto v = enterTutorial();
    ASSERT_TRUE(v);
    EXPECT_THAT(childrenOf(*root->gameLayer),
                ElementsAre(v->shell.wiggleLayer.get(), v->shell.bonusLayer.get(), v->shell.comboLayer.get(),
                            v->shell.comboBonusLayer.get(), v->shell.uiLayer.get(), v->advertisementLayer.get(),
                            v->shell.tapLayer.get()));
    const auto& field = v->shell.wiggleLayer->children();
    ASSERT_EQ(field.size(), 15u);
    EXPECT_THAT(childrenOf(*v->shell.wiggleLayer),
                ElementsAre(field[0].get(), field[1].get(), v->shell.enemyShadowLayer.get(), field[3].get(),
                            v->shell.entityLayer.get(), v->shell.flyingPartsLayer.get(), v->shell.bulletLayer.get(),
                            v->shell.explosionLayer.get(), v->shell.wallLayer.get(), v->shell.rifleLayer.get(),
                            v->shell.lineOfFireLayer.get(), v->shell.bombLayer.get(), v->shell.treeLayer.get(),
                            v->shell.eventLayer.get(), v->shell.sighterLayer.get()));
    for (size_t i : {0u, 1u, 3u}) EXPECT_TRUE(std::dynamic_pointer_cast<platform::gpu::Image>(field[i])) << i;
    // No scenery: the field picture holds it all.
    EXPECT_EQ(v->shell.wallLayer->numChildren(), 0);
    EXPECT_EQ(v->shell.treeLayer->numChildren(), 0);
    // The rail lies under the markers; the shot button on the HUD above the pause controls.
    EXPECT_THAT(childrenOf(*v->shell.comboLayer),
                ElementsAre(v->shell.shotButtonRailView->leftRail.get(), v->shell.shotButtonRailView->rightRail.get()));
    const auto& ui = v->shell.uiLayer->children();
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_EQ(ui[0], v->shell.pauseButton);
    EXPECT_EQ(ui[1], v->shell.pauseWindow);
    EXPECT_EQ(at(*v->shell.pauseButton), "424,92");
    // The pause window has no share button.
    EXPECT_EQ(v->shell.pauseWindow->numChildren(), 4);
}

TEST_F(BattleTutorialSceneClipweaveViewTest, TheGroundCoversTheContentsAreaWithTenToSpare) {
    for (const auto& area :
         {platform::geom::Rectangle{0, 0, 480, 800}, platform::geom::Rectangle{-40.5, -12, 561, 824}}) {
        status().contentsArea = area;
        auto v = enterTutorial();
        ASSERT_TRUE(v);
        for (size_t i : {0u, 1u, 3u}) {
            auto image = std::dynamic_pointer_cast<platform::gpu::Image>(v->shell.wiggleLayer->getChildAt(int(i)));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->x(), area.x - 10);
            EXPECT_EQ(image->y(), area.y - 10);
            EXPECT_EQ(image->width(), int(area.width) + 20);
            EXPECT_EQ(image->height(), int(area.height) + 20);
        }
    }
}

TEST_F(BattleTutorialSceneClipweaveViewTest, TheFieldPictureHasItsTopLeftCornerAtMinus70Minus92) {
    enterTutorial();
    steps(10);
    // Before the first step nothing but the field stands away from the player and the HUD.
    auto field = sproutfall::ui::EmbeddedPictures().picture(BattleTutorialSceneClipweaveView::FIELD_PICTURE);
    ASSERT_TRUE(field);
    EXPECT_GE(field->width(), 480 + 70);
    EXPECT_GE(field->height(), 800 + 92);
    auto screen = runtime.picture();
    if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES")) screen->savePng(std::string(dir) + "/tutorial.png");
    // Blocks of the screen against the picture's blocks 70 right of and 92 below them, by their mean
    // colour, so that the smoothing of an edge does not count.
    auto mean = [](const platform::image::BitmapData& b, int x0, int y0, int shift) {
        double sum = 0;
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 16; ++x) sum += (b.getPixel32(x, y) >> shift) & 0xFF;
        return sum / 256;
    };
    for (auto [x, y] : {std::pair{20, 4}, std::pair{300, 300}, std::pair{60, 440}, std::pair{420, 640}})
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(mean(*screen, x, y, shift), mean(*field, x + 70, y + 92, shift), 2) << x << "," << y;
}

TEST_F(BattleTutorialSceneClipweaveViewTest, MarkersAreDrawnOnTheCaptionLayerAtTheirPointSizedShownAsTheirFlagSays) {
    auto v = enterTutorial();
    steps(17);  // the first step has made its markers and they have been drawn
    auto& process = *scene->tutorialProcess;
    ASSERT_EQ(v->tutorialEffects.size(), 3u);
    struct Case {
        std::shared_ptr<sproutfall::scene::battle::effect::TutorialEffect> marker;
        double scale;
        bool shown;
    };
    for (const Case& c :
         {Case{process.tutorialEffectAccount, 1, true}, Case{process.tutorialEffectCircleButton, 0.9, true},
          Case{process.tutorialEffectCount, 1, false}}) {
        auto markerView = v->tutorialEffects.find(c.marker);
        ASSERT_TRUE(markerView);
        const auto& d = *markerView->effectDisplay;
        EXPECT_EQ(d.parent(), v->shell.comboLayer.get());
        EXPECT_EQ(d.x(), c.marker->point.x);
        EXPECT_EQ(d.y(), c.marker->point.y);
        EXPECT_DOUBLE_EQ(d.scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(d.scaleY(), c.scale);
        EXPECT_EQ(d.rotation(), 0);
        EXPECT_EQ(d.visible(), c.shown);
    }
    // The ring leaves with its step: its view and display go with it.
    auto ringView = v->tutorialEffects.find(process.tutorialEffectCircleButton);
    scene->removeTutorialEffectObject(process.tutorialEffectCircleButton);
    EXPECT_FALSE(v->tutorialEffects.find(ringView->effectObject));
    EXPECT_FALSE(ringView->effectDisplay->parent());
    EXPECT_EQ(v->shell.comboLayer->numChildren(), 2 + 2);
}

TEST_F(BattleTutorialSceneClipweaveViewTest, TouchesCountFromTheFirstDrawAndThePauseControlsRaiseTheirInputs) {
    auto v = enterTutorial();
    std::vector<std::string> seen;
    // The scene's own handlers note nothing; the view's raises are read off the record below.
    step();
    ASSERT_FALSE(scene->mouseClick);
    down(200, 700);
    EXPECT_FALSE(scene->mouseClick) << "the scene ignores presses before its first step";
    up(200, 700);
    steps(16);
    down(200, 700);
    EXPECT_TRUE(scene->mouseClick);
    EXPECT_EQ(scene->mousePoint.x, 200);
    up(200, 700);
    EXPECT_FALSE(scene->mouseClick);

    // The pause button hides the tap bursts; No shows them and resumes.
    const auto pb = v->shell.pauseButton->getBounds(nullptr);
    tap(pb.x + pb.width / 2, pb.y + pb.height / 2);
    EXPECT_FALSE(scene->isPlaying);
    EXPECT_TRUE(v->shell.pauseWindow->visible());
    EXPECT_FALSE(v->shell.tapLayer->visible());
    const auto no = v->shell.pauseWindow->getChildAt(3)->getBounds(nullptr);
    tap(no.x + no.width / 2, no.y + no.height / 2);
    EXPECT_TRUE(scene->isPlaying);
    EXPECT_FALSE(v->shell.pauseWindow->visible());
    EXPECT_TRUE(v->shell.tapLayer->visible());

    // The back key pauses through the same input and leaves the tap bursts shown.
    backKey();
    EXPECT_FALSE(scene->isPlaying);
    EXPECT_TRUE(v->shell.pauseWindow->visible());
    EXPECT_TRUE(v->shell.tapLayer->visible());
}

TEST_F(BattleTutorialSceneClipweaveViewTest, ItRefusesTheScreenshotAndTheCounterAndTakesTheOverlayOnTop) {
    auto v = enterTutorial();
    EXPECT_THROW(
        {
            try {
                v->captureScreenshot();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "未対応");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(
        {
            try {
                v->addTimeCount(nullptr, sproutfall::scene::battle::system::TimeCountViewPattern::Time);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "使えない機能");
                throw;
            }
        },
        std::runtime_error);
    v->displayTutorialEnd();
    ASSERT_TRUE(v->tutorialEnd);
    EXPECT_FALSE(v->shell.tapLayer->visible());
    EXPECT_EQ(v->shell.uiLayer->getChildAt(v->shell.uiLayer->numChildren() - 1), v->tutorialEnd->wrapper);
    v->removeTutorialEnd();
    EXPECT_FALSE(v->tutorialEnd);
}

TEST_F(BattleTutorialSceneClipweaveViewTest, LeavingTheTutorialEmptiesTheGameLayer) {
    enterTutorial();
    std::weak_ptr<BattleTutorialSceneClipweaveView> tutorial = tutorialView();
    steps(20);
    scene->battleQuitGame();
    scene.reset();
    step();
    EXPECT_TRUE(tutorial.expired());
}

}  // namespace
