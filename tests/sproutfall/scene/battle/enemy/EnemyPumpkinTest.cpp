// The pumpkin: it lands, walks one straight line at 4 a frame on a heading of 70 to 110 degrees,
// keeps its section when hit and loses almost all of the push at once, and throws at count 82.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBombStateKind;
using enemy::EnemyClassKind;
using enemy::EnemyPumpkin;
using enemy::EnemyStateKind;
using platform::random::MersenneTwister;

constexpr double kDegree = std::numbers::pi / 180;

class EnemyPumpkinTest : public fakes::EnemyBattleFixture {
protected:
    // Spawning goes through the fixture's walker with the pumpkin's kind; `edit` may change the
    // plan, and leaving it out keeps the draws in play.
    std::shared_ptr<EnemyPumpkin> pumpkin(Point at, std::function<void(stage::EnemyPlan&)> edit = {}) {
        return walker<EnemyPumpkin>(EnemyClassKind::Pumpkin, at, std::move(edit));
    }
};

TEST_F(EnemyPumpkinTest, ItLandsStandsThirtyAndWalksOnAHeadingDrawnWithinTwentyDegreesOfStraightDown) {
    begin();
    auto p = pumpkin({120, 200});
    // The 34th update lands it, so 33 is the last count at which it still falls.
    frames(33);
    EXPECT_EQ(p->state, EnemyStateKind::Appearance);
    frames(1);
    EXPECT_EQ(p->isAnime, "pop");
    EXPECT_EQ(played("Land02Se"), 1);
    frames(30);
    // A copy of the generator, taken just before the update that draws, foretells its values
    // without using them up.
    MersenneTwister draws = *scene->mersenne;
    frames(1);
    EXPECT_EQ(p->isAnime, "walk");
    // A draw r from 0 up to 1 maps onto 70 to 110 degrees: 0 gives 70, 0.5 gives 90 and 0.75 gives
    // 100.
    const double heading = (90 + 20 * (2 * draws.nextReal() - 1)) * kDegree;
    EXPECT_DOUBLE_EQ(p->basicAngle, heading);
    draws.nextReal();  // the turn-back chance as the walk starts
    // Equal next values show that the update drew twice and no more.
    EXPECT_EQ(scene->mersenne->nextInt(), draws.nextInt());
    frames(5);
    EXPECT_NEAR(std::hypot(p->animusPoint.x, p->animusPoint.y), 4, 1e-9);
}

TEST_F(EnemyPumpkinTest, AHitKeepsItsSectionTakesAllButSevenTenthsOfAPercentOfThePushAndTurnsItAfresh) {
    begin();
    auto p = pumpkin({240, 200});
    // 34 updates to land and 30 standing leave it ten updates into its walk.
    frames(34 + 40);
    ASSERT_EQ(p->isAnime, "walk");
    ASSERT_TRUE(frameStriking(p, laserAt(p->getHitAreaPoint())));
    EXPECT_EQ(p->state, EnemyStateKind::Damage);
    EXPECT_EQ(p->isAnime, "walk");
    const auto push = p->animusPoint;
    frames(1);
    EXPECT_NEAR(p->animusPoint.x, push.x * 0.007, 1e-12);
    EXPECT_NEAR(p->animusPoint.y, push.y * 0.007, 1e-12);
    EXPECT_EQ(p->state, EnemyStateKind::Normal);  // the laser holds nothing
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(frameStriking(p, laserAt(p->getHitAreaPoint())));
        frames(1);
        // The slack below covers rounding at a draw of 0; the upper bound is strict because a draw
        // stays under 1.
        ASSERT_GE(p->basicAngle, 70 * kDegree - 1e-12);
        ASSERT_LT(p->basicAngle, 110 * kDegree);
    }
}

TEST_F(EnemyPumpkinTest, AtTheLineItTakesTheShootPoseAtEightyAndThrowsAtEightyTwo) {
    begin();
    // A manual heading of 90 sends it straight down to the line.
    auto p = pumpkin({240, 530}, [](stage::EnemyPlan& plan) { plan.getManual(1, 90); });
    while (p->state != EnemyStateKind::Attain) frames(1);
    int n = 0;
    while (p->isAnime != "shoot" && n < 200) frames(1), ++n;
    // Counting from 0 after the update that reached the line, the 81st update has count 80, and
    // two more bring count 82.
    EXPECT_EQ(n, 81);
    frames(2);
    EXPECT_EQ(p->state, EnemyStateKind::Shoot);
    EXPECT_EQ(bombOf(p)->state, EnemyBombStateKind::Throw);
}

}  // namespace
