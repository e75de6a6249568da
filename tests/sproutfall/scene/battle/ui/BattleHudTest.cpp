// The battle's HUD: the shot button riding its ellipse with its poses, its rail and its view, the
// grenade icon, and the boss gauge with its bar, in logic against the recording view and on the
// real battle view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fakes/BattleFixture.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/BossGaugeClipweaveView.h"
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"

namespace {

using namespace sproutfall::scene::battle;
using sproutfall::scene::stageSelect::SelectStage;
using ui::ShotButton;

// Drives the button directly with chosen touches instead of whole battle frames, writing into the
// battle's line of fire the two values the button depends on: the angle to the touch and whether
// the cone is shown.
class ShotButtonTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
        button = scene->shotButton;
        aim = scene->lineOfFire;
    }
    // One battle update of the button with the aim's angle to the touch, as the aim works it out.
    void press(platform::geom::Point touch, bool aiming, bool coneShown = false) {
        // Measured from the player at (240, 600). A touch above that line is lifted down to it, so
        // the angle stays between 0 and pi: the touch (100, 580) gives atan2(0, -140) = pi.
        aim->nextAngle = std::atan2(std::max(touch.y, 600.0) - 600, touch.x - 240);
        aim->visibleState = coneShown;
        button->update(touch, true, aiming);
    }
    void release() {
        // Cleared before the update, so the button sees a hidden cone at the release. Whatever it
        // knows of a cone shown earlier it must have kept itself.
        aim->visibleState = false;
        button->update(scene->mousePoint, false, false);
    }
    // The current section name is optional, and an unset one reads as "none" so that comparisons
    // stay plain strings.
    std::string pose() const { return button->isAnime.value_or("none"); }
    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<ShotButton> button;
    std::shared_ptr<attack::LineOfFire> aim;
};

TEST_F(ShotButtonTest, ItStartsAtTheEllipsesLowestPointStanding) {
    EXPECT_EQ(button->point.x, 240);
    // The ellipse is centred on the player with half axes of 160 across and 128 down, so its
    // lowest point is 600 + 128 = 728.
    EXPECT_EQ(button->point.y, 728);
    EXPECT_EQ(pose(), "normal");
    EXPECT_EQ(button->getCurrentFrame(), button->logicClip->playhead.fetchSectionStartFrame("normal"));
    EXPECT_EQ(&button->getPoint(), &button->point) << "the view reads the live point";
}

TEST_F(ShotButtonTest, WhileAimingItRidesTheEllipseOnlyWithTheTouchBelowThePlayerLine) {
    struct Case {
        platform::geom::Point touch;
        double x, y;
    };
    // Angle 0 gives 240 + 160 = 400 at y 600, pi / 2 gives the lowest point, and pi gives 240 -
    // 160 = 80. The touch at y 580 would also give pi, but the button stays put because the touch
    // is above the line. A touch exactly on the line does move it.
    for (Case c : {Case{{400, 600}, 400, 600}, Case{{240, 700}, 240, 728}, Case{{100, 580}, 240, 728},
                   Case{{80, 600}, 80, 600}}) {
        // Put back for each case because the button keeps its last place, which would hide whether
        // a touch had moved it.
        button->point = {240, 728};
        press(c.touch, true);
        EXPECT_NEAR(button->point.x, c.x, 1e-9) << c.touch.x << "," << c.touch.y;
        // The sine of pi is not exactly zero in floating point, hence the small tolerance.
        EXPECT_NEAR(button->point.y, c.y, 1e-9) << c.touch.x << "," << c.touch.y;
        // The pose changes for the touch above the line too: aiming decides the pose, while the
        // place also depends on the touch's height.
        EXPECT_EQ(pose(), "drag");
    }
    // It is never moved back.
    release();
    EXPECT_EQ(button->point.x, 80);
}

TEST_F(ShotButtonTest, APressBegunAboveTheAimZoneNeitherMovesItNorChangesItsPose) {
    // The touch is low enough to move the button, so the missing aim alone holds it back.
    press({400, 700}, false);
    EXPECT_EQ(button->point.y, 728);
    EXPECT_EQ(pose(), "normal");
}

TEST_F(ShotButtonTest, ReleasedAfterTheConeShowedItGetsOffOtherwiseItStandsAgain) {
    press({300, 700}, true);
    // The cone shows in this second update, and the button remembers it until the release.
    press({300, 700}, true, true);
    release();
    EXPECT_EQ(pose(), "getOff");
    // A new press without the cone must forget the earlier one, or this release would end in
    // getOff again.
    press({300, 700}, true);
    release();
    EXPECT_EQ(pose(), "normal");
    // A drag pose held is not restarted.
    press({300, 700}, true);
    const int32_t started = button->getCurrentFrame();
    press({310, 700}, true);
    // One frame further on, so the second update let the clip play instead of starting the section
    // over.
    EXPECT_EQ(button->getCurrentFrame(), started + 1);
}

TEST_F(ShotButtonTest, TheBattleIsToldWhereTheButtonStoodBeforeEachStep) {
    press({400, 600}, true);
    // The step moves the button to (400, 600), but the battle has received the place from before
    // it. The next step then reports x 400, always one step behind the button itself.
    EXPECT_EQ(scene->shotButtonPoint.x, 240);
    EXPECT_EQ(scene->shotButtonPoint.y, 728);
    press({80, 600}, true);
    EXPECT_EQ(scene->shotButtonPoint.x, 400);
    button->point.x = 1;
    EXPECT_EQ(scene->shotButtonPoint.x, 400) << "a copy";
}

TEST(BossGauge, TheBarShrinksWithTheStaminaLeftAndAStartWithoutStaminaShowsItEmpty) {
    ui::BossGauge gauge;
    EXPECT_FALSE(gauge.flag);
    // Five is the horizontal scale of a full bar, and later values are that scale times the share
    // of stamina left.
    EXPECT_EQ(gauge.nowGaugeScale, 5);
    gauge.bossGaugeStart(8);
    EXPECT_TRUE(gauge.flag);
    EXPECT_EQ(gauge.bossMaxHp, 8);
    EXPECT_EQ(gauge.nowGaugeScale, 5);
    gauge.calcNowGaugeScale(5);
    // 5 * 5 / 8 = 3.125.
    EXPECT_DOUBLE_EQ(gauge.nowGaugeScale, 3.125);
    gauge.bossGaugeStart(12);
    gauge.calcNowGaugeScale(3);
    // The second start replaces the maximum: 5 * 3 / 12 = 1.25. With the old maximum of 8 it would
    // be 1.875.
    EXPECT_DOUBLE_EQ(gauge.nowGaugeScale, 1.25);
    gauge.calcNowGaugeScale(0);
    EXPECT_EQ(gauge.nowGaugeScale, 0);
    gauge.bossGaugeStart(0);
    // The share would be 0 / 0 here, which is not a number in floating point. The gauge has to
    // answer 0, because a NaN would go on into the scale of the bar.
    gauge.calcNowGaugeScale(0);
    EXPECT_TRUE(gauge.flag);
    EXPECT_EQ(gauge.nowGaugeScale, 0);
    EXPECT_FALSE(std::isnan(gauge.nowGaugeScale));
}

class BattleHudViewTest : public battle_view_test::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        scene = enterBattle(SelectStage::Stage1Scene);
        v = view();
    }
    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<BattleSceneClipweaveView> v;
};

TEST_F(BattleHudViewTest, TheRailIsTwoMirroredHalvesOnThePlayerAndTheButtonShowsItsPoseWhereItStands) {
    // Both halves share the player's point and differ in the sign of their horizontal scale. The
    // right one directly follows the left in the layer, so nothing is drawn between them.
    auto& rail = *v->shell.shotButtonRailView;
    EXPECT_EQ(at(*rail.leftRail), "240,600");
    EXPECT_EQ(at(*rail.rightRail), "240,600");
    EXPECT_EQ(rail.leftRail->scaleX(), 1);
    EXPECT_EQ(rail.rightRail->scaleX(), -1);
    EXPECT_EQ(v->shell.uiLayer->getChildIndex(*rail.rightRail), v->shell.uiLayer->getChildIndex(*rail.leftRail) + 1);

    auto& knob = *v->shell.shotButtonView->shotButtonDisplay;
    EXPECT_EQ(at(knob), "240,728");
    scene->shotButton->point = {300, 700};
    // The view copies the button's point when the battle runs a step, so a change made in the
    // logic shows up from then on.
    step();
    EXPECT_EQ(at(knob), "300,700");
}

TEST_F(BattleHudViewTest, TheGrenadeIconShowsBesideThePlayerWhileAGrenadeIsInStock) {
    auto& icon = *v->grenadeIconView->grenadeIconDisplay;
    // Twenty pixels right of and below the player's point at (240, 600).
    EXPECT_EQ(at(icon), "260,620");
    EXPECT_FALSE(icon.visible()) << "a fresh save has no grenade";
    auto flick = std::make_shared<attack::FlickAttack>(true);
    // Adding a flick attack that has a grenade turns the icon on, and the returned object is the
    // way to hide it again later.
    auto order = v->addFlickAttack(flick, flick);
    auto& stocked = *v->grenadeIconView->grenadeIconDisplay;
    EXPECT_TRUE(stocked.visible());
    order->callGrenadeIconVisible(false);
    EXPECT_FALSE(stocked.visible());
}

TEST_F(BattleHudViewTest, TheGaugeShowsNothingWithoutABossThenItsFrameAndABarThatFollowsTheStamina) {
    auto& gauge = *scene->bossGauge;
    auto& gaugeView = *v->bossGaugeView;
    // Forty quiet steps show that the gauge's sprites are made on demand, when the logic raises
    // its flag, and not with the battle.
    steps(40);
    EXPECT_FALSE(gaugeView.flag);
    EXPECT_FALSE(gaugeView.inner);
    gauge.bossGaugeStart(8);
    // The scale is already 3.125 before the view has drawn anything of the gauge, yet the first
    // draw below still shows a full bar.
    gauge.calcNowGaugeScale(5);
    step();
    ASSERT_TRUE(gaugeView.flag);
    EXPECT_EQ(at(*gaugeView.inner), "240,112");
    EXPECT_EQ(gaugeView.inner->scaleX(), 0.75);
    EXPECT_EQ(gaugeView.inner->scaleY(), 0.75);
    ASSERT_EQ(gaugeView.inner->numChildren(), 2);
    // The frame comes first and the bar second, so the bar is drawn over the frame.
    EXPECT_EQ(gaugeView.inner->getChildAt(0), gaugeView.bossGaugeFrameDisplay);
    EXPECT_EQ(gaugeView.inner->getChildAt(1), gaugeView.bossGaugeDisplay);
    // Relative to the container and subject to its scale of 0.75: the bar begins 227 * 0.75 =
    // 170.25 left of the container's point.
    EXPECT_EQ(at(*gaugeView.bossGaugeDisplay), "-227,-10");
    EXPECT_EQ(gaugeView.bossGaugeDisplay->scaleX(), 5) << "full on the draw that makes it";
    // Building the gauge and following the stamina fall on separate draws, so the reduced scale
    // appears one step later.
    step();
    EXPECT_DOUBLE_EQ(gaugeView.bossGaugeDisplay->scaleX(), 3.125);
    // The bar's picture is not played by the view but takes its frame from the logic's gauge, as
    // its scale does.
    EXPECT_EQ(gaugeView.bossGaugeDisplay->currentFrame(), gauge.getCurrentFrame());
}

}  // namespace
