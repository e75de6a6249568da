// Effects in a running battle, shown by tap bursts: the mirror draw at start, the life that flags
// its last update, the burst's clip and view, and the cap of ten bursts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/TapEffect.h"

using sproutfall::scene::battle::effect::EffectLayerKind;
using sproutfall::scene::battle::effect::EffectObject;
using sproutfall::scene::battle::effect::TapEffect;

namespace {

// Starts a playing battle on one stage and uses tap bursts to check what effects share: the mirror
// drawn when the scene takes a burst in, the life that runs down with updates, and the flag that
// ends it. Some tests call update() by hand to see the flag alone. Others step whole frames or
// send presses, and read from the view's recorded calls when a picture was added or removed.
class EffectObjectTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    std::shared_ptr<TapEffect> tap(double x = 100, double y = 300) {
        auto burst = std::make_shared<TapEffect>(platform::geom::Point{x, y});
        scene->createTapEffectObject(burst);
        return burst;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(EffectObjectTest, EachEffectDrawsItsMirrorAtStartPlusOneBelowAHalf) {
    int plus = 0, minus = 0;
    for (int i = 0; i < 8; ++i) {
        // A copy of the generator foretells the draw without advancing the scene's own. Comparing
        // the next integer of both afterwards shows that the start consumed exactly one value.
        auto next = *scene->mersenne;
        const double r = next.nextReal();
        auto burst = tap();
        EXPECT_EQ(burst->displayReverse, r - 0.5 < 0 ? 1 : -1) << "r = " << r;
        (burst->displayReverse == 1 ? plus : minus)++;
        EXPECT_EQ(scene->mersenne->nextInt(), next.nextInt()) << "one draw, no more";
        scene->removeTapEffectObject(burst);
    }
    // The product is zero as soon as one of the two signs never came up in the eight rounds.
    EXPECT_GT(plus * minus, 0) << "both signs seen";
}

TEST_F(EffectObjectTest, AnEffectOfLifeLIsFlaggedByItsLthUpdate) {
    for (int life : {1, 3, 8, 11}) {
        auto burst = tap();
        burst->lifeCount = life;
        // For life 3, updates 1 and 2 must leave the flag clear and the third sets it. For life 1
        // this loop does not run at all.
        for (int n = 1; n < life; ++n) {
            burst->update();
            ASSERT_FALSE(burst->flagFallGround) << "life " << life << ", update " << n;
        }
        burst->update();
        EXPECT_TRUE(burst->flagFallGround) << "life " << life;
        scene->removeTapEffectObject(burst);
    }
    // Life 0 ends on the same update as life 1, so a count that starts already spent does not run
    // on.
    auto spent = tap();
    spent->lifeCount = 0;
    spent->update();
    EXPECT_TRUE(spent->flagFallGround) << "life 0 ends on its first update";
}

TEST_F(EffectObjectTest, ABurstPlaysItsTapSectionForElevenUpdatesAndTakesItsViewAlong) {
    auto burst = tap(120, 340);
    EXPECT_EQ(burst->anime, "tap");
    EXPECT_EQ(burst->size, 100);
    EXPECT_EQ(burst->lifeCount, 11);
    EXPECT_EQ(burst->isEffectLayer(), EffectLayerKind::Normal);
    EXPECT_THAT(view().traceOf({"addTapEffect"}), ::testing::SizeIs(1));
    const int first = burst->getCurrentFrame();
    frames(10);
    EXPECT_EQ(burst->getCurrentFrame(), first + 10);
    EXPECT_TRUE(view().traceOf({"removeTapEffect"}).empty());
    frames(1);
    EXPECT_THAT(view().traceOf({"removeTapEffect"}), ::testing::SizeIs(1)) << "gone with its 11th update";
}

TEST_F(EffectObjectTest, WithTenBurstsAliveAPressMakesNoBurstButStillActs) {
    // No frame runs between the presses, so all ten bursts are still alive when the eleventh press
    // comes.
    for (int i = 0; i < 10; ++i) scene->inputMouseDown({100.0 + i, 300});
    EXPECT_THAT(view().traceOf({"addTapEffect"}), ::testing::SizeIs(10));
    scene->inputMouseDown({200, 300});
    EXPECT_THAT(view().traceOf({"addTapEffect"}), ::testing::SizeIs(10));
    EXPECT_TRUE(scene->mouseClick) << "still a press";
}

TEST_F(EffectObjectTest, TheBaseHooksRefuseToStandInEachWithItsOwnText) {
    EffectObject bare;
    const std::vector<std::pair<std::function<void()>, std::string>> hooks = {
        {[&] { bare.createLogicClip(); }, "未定義"},
        {[&] { bare.effectStatusSwitch(); }, "継承してください"},
        {[&] { bare.commandUpdate(); }, "継承してください"},
    };
    for (const auto& [call, text] : hooks) {
        try {
            // Reached without a throw, the next line records the failure. An exception of another
            // type passes the catch and fails the test as well.
            call();
            ADD_FAILURE() << "no error, " << text << " expected";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), text);
        }
    }
}

}  // namespace
