// The tomato's life on the field: the fall and the landing that readies its bomb, the cycle of
// turn, walk and wait on its draws (none for a manual plan), the bounce off a side wall, its speed
// by stage, and the shoot pose and throw at the defence line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBombStateKind;
using enemy::EnemyStateKind;
using platform::random::MersenneTwister;

constexpr double kDegree = std::numbers::pi / 180;

class EnemyTomatoTest : public fakes::EnemyBattleFixture {
protected:
    // Frames until the tomato stands at the line; the number of them.
    int untilAttain(const std::shared_ptr<EnemyTomato>& t) {
        int n = 0;
        while (t->state != EnemyStateKind::Attain && n < 400) frames(1), ++n;
        return n;
    }
};

TEST_F(EnemyTomatoTest, FallsInAndLandsInItsThirtyFourthUpdateWhenItAndItsBombBecomeTargets) {
    begin();
    auto t = tomato({200, 300});
    auto bomb = bombOf(t);
    EXPECT_EQ(t->state, EnemyStateKind::Appearance);
    EXPECT_EQ(t->z, -550);
    frames(33);
    EXPECT_EQ(t->state, EnemyStateKind::Appearance);
    EXPECT_LT(t->z, 0);
    EXPECT_FALSE(t->isHitValid(laserAt(t->getHitAreaPoint())));
    EXPECT_FALSE(bomb->isHitValid(laserAt(bomb->getHitAreaPoint())));
    EXPECT_EQ(played("Land01Se"), 0);

    frames(1);
    EXPECT_EQ(t->state, EnemyStateKind::Normal);
    EXPECT_EQ(t->z, 0);
    EXPECT_TRUE(t->isHitValid(laserAt(t->getHitAreaPoint())));
    EXPECT_TRUE(bomb->isHitValid(laserAt(bomb->getHitAreaPoint())));
    EXPECT_EQ(played("Land01Se"), 1);
    EXPECT_THAT(view().traceOf({"callEnemyState", "callEnemyAnime"}),
                ::testing::ElementsAre("callEnemyState([object EnemyTomato], Appearance)",
                                       "callEnemyAnime([object EnemyTomato], appearance)",
                                       "callEnemyState([object EnemyTomato], Normal)",
                                       "callEnemyAnime([object EnemyTomato], pop)"));
}

TEST_F(EnemyTomatoTest, EachCycleTurnsWalksAndWaitsOnFiveDrawsInTheirOrder) {
    begin();
    // In the left half, and every turn heads to +x: it is never turned back.
    auto t = tomato({120, 160});
    frames(64);  // landed in the 34th update, stood for 30
    MersenneTwister draws = *scene->mersenne;
    const double turn = draws.nextReal();
    draws.nextReal();  // the turn-back chance in the turn
    draws.nextReal();  // and again as the walk starts
    const int walk = int(std::floor(90 + 30 * (2 * draws.nextReal() - 1)));
    const int wait = int(std::floor(50 + 5 * draws.nextReal()));
    EXPECT_TRUE(walk >= 60 && walk <= 119) << walk;
    EXPECT_TRUE(wait >= 50 && wait <= 54) << wait;

    frames(1);  // the turn, and the walk starts in the same update
    EXPECT_EQ(t->isAnime, "walk");
    EXPECT_NEAR(t->basicAngle, (55 + 20 * (2 * turn - 1)) * kDegree, 1e-12);
    EXPECT_GT(t->walkAnglePoint.x, 0);
    const double startX = t->point.x;
    frames(walk - 1);
    EXPECT_EQ(t->isAnime, "walk");
    frames(1);
    EXPECT_EQ(t->isAnime, "wait");
    EXPECT_GT(t->point.x, startX);
    frames(wait);
    EXPECT_EQ(t->isAnime, "wait");
    frames(1);
    EXPECT_EQ(t->isAnime, "walk");
    // The next cycle's turn and walk took four more draws, and nothing else drew.
    for (int i = 0; i < 4; ++i) draws.nextInt();
    EXPECT_EQ(scene->mersenne->nextInt(), draws.nextInt());
}

TEST_F(EnemyTomatoTest, InTheRightHalfEitherTurnBackChanceSendsItLeftAndInTheLeftHalfNeither) {
    // The turn's own check (the cycle's second draw) and the walk's (its third), each turning it
    // back below 0.5; every turn heads to +x.
    struct Case {
        double x;
        bool turnBelowHalf;
        bool walkBelowHalf;
        bool left;
    };
    const Case cases[] = {
        {360, true, false, true},    // turned back in the turn
        {360, true, true, true},     // then the walk's check finds it heading in already
        {360, false, true, true},    // turned back as the walk starts
        {360, false, false, false},  // neither
        {120, true, true, false},    // the left half: never turned back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "x " << c.x << ", turn check " << c.turnBelowHalf << ", walk check " << c.walkBelowHalf);
        begin();
        auto t = tomato({c.x, 160});
        frames(64);  // landed in the 34th update, stood for 30: the next update turns it
        for (uint32_t seed = 1;; ++seed) {
            MersenneTwister probe(seed);
            probe.nextReal();  // the turn's angle
            const bool turn = probe.nextReal() < 0.5;
            const bool walk = probe.nextReal() < 0.5;
            if (turn != c.turnBelowHalf || walk != c.walkBelowHalf) continue;
            scene->mersenne->setSeed(seed);
            break;
        }
        frames(1);
        EXPECT_EQ(t->isAnime, "walk");
        EXPECT_EQ(t->walkAnglePoint.x < 0, c.left);
        EXPECT_EQ(t->animusPoint.x < 0, c.left);
    }
}

TEST_F(EnemyTomatoTest, AManualTomatoWalks120AndWaits52OnNoDrawAndASideWallMirrorsItsWay) {
    begin();
    // Straight to the right at the plan's speed.
    auto t = tomato({380, 160}, [](stage::EnemyPlan& p) { p.getManual(1, 0); });
    const MersenneTwister before = *scene->mersenne;
    frames(65);
    EXPECT_EQ(t->isAnime, "walk");
    frames(119);
    EXPECT_EQ(t->isAnime, "walk");
    // The wall turned it round on the way, and the walk went on mirrored.
    EXPECT_EQ(t->walkAnglePoint.x, -1);
    EXPECT_LT(t->animusPoint.x, 0);
    frames(1);
    EXPECT_EQ(t->isAnime, "wait");
    frames(52);
    EXPECT_EQ(t->isAnime, "wait");
    frames(1);
    EXPECT_EQ(t->isAnime, "walk");
    // Its turn recomputes nothing: it goes on the mirrored way.
    EXPECT_EQ(t->walkAnglePoint.x, -1);
    MersenneTwister untouched = before;
    EXPECT_EQ(scene->mersenne->nextInt(), untouched.nextInt());
}

TEST_F(EnemyTomatoTest, ItsSpeedGrowsWithTheEndlessKillsAndLessInTheSecondEndlessStage) {
    struct Case {
        SelectStage::Index stage;
        int kills;
        double manualSpeed;
        double speed;
    };
    for (const Case c : {Case{SelectStage::Stage1Scene, 0, 0, 2}, Case{SelectStage::Stage1Scene, 0, 1.5, 3},
                         Case{SelectStage::StageEndless, 0, 0, 2 * 1.2},
                         Case{SelectStage::StageEndless, 100, 0, 2 * (1.2 + 0.0003 * 100)},
                         Case{SelectStage::StageEndless2, 100, 0, 2 * (1.2 + 0.0003 * 100) * 0.85}}) {
        begin(c.stage);
        if (c.stage != SelectStage::Stage1Scene) scene->endlessModeChange();
        scene->endlessStageNowHunt = c.kills;
        auto t = tomato({200, 200}, [&](stage::EnemyPlan& p) {
            if (c.manualSpeed) p.getManual(c.manualSpeed, 90);
        });
        EXPECT_DOUBLE_EQ(t->basicSpeed, c.speed) << SelectStage::of(c.stage).name() << " " << c.kills;
    }
}

TEST_F(EnemyTomatoTest, AtTheLineItTakesTheShootPoseAndThrowsOnTheStagesCount) {
    struct Case {
        SelectStage::Index stage;
        int pose;
        int thrown;
    };
    for (const Case c : {Case{SelectStage::Stage1Scene, 121, 122}, Case{SelectStage::ExStage1Scene, 1, 2},
                         Case{SelectStage::StageEndless, 1, 2}}) {
        begin(c.stage);
        if (c.stage == SelectStage::ExStage1Scene) scene->exModeChange();
        if (c.stage == SelectStage::StageEndless) scene->endlessModeChange();
        auto t = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
        auto bomb = bombOf(t);
        untilAttain(t);
        EXPECT_EQ(t->point.y, 550);
        EXPECT_EQ(t->isAnime, "attain");
        int n = 0;
        while (t->isAnime != "shoot" && n < 200) frames(1), ++n;
        EXPECT_EQ(n, c.pose) << SelectStage::of(c.stage).name();
        // The view is told the pose with the state it still has.
        EXPECT_EQ(view().traceOf({"callEnemyState"}).back(), "callEnemyState([object EnemyTomato], Attain)");
        EXPECT_EQ(bomb->state, EnemyBombStateKind::Normal);
        frames(c.thrown - c.pose);
        EXPECT_EQ(t->state, EnemyStateKind::Shoot);
        EXPECT_EQ(bomb->state, EnemyBombStateKind::Throw);
    }
}

// The throw comes first in the carrier's update, its look at its bomb later: a bomb shot in the
// frame before is thrown all the same, and its carrier does not die of it.
TEST_F(EnemyTomatoTest, ABombShotInTheFrameBeforeTheThrowIsThrownAnyway) {
    begin(SelectStage::ExStage1Scene);
    scene->exModeChange();
    auto t = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    auto bomb = bombOf(t);
    untilAttain(t);
    ASSERT_TRUE(frameStriking(bomb, laserAt(bomb->getHitAreaPoint())));  // the pose's frame
    EXPECT_EQ(bomb->state, EnemyBombStateKind::BulletInitiation);
    frames(1);
    EXPECT_EQ(t->state, EnemyStateKind::Shoot);
    EXPECT_EQ(bomb->state, EnemyBombStateKind::Throw);
    EXPECT_TRUE(bomb->isShadowDisplay);
    frames(60);
    EXPECT_EQ(bomb->state, EnemyBombStateKind::Landing);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameOver);
}

}  // namespace
