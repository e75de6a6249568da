// What every walking enemy shares, shown on the tomato: the movement ramp and friction, the
// bumper's band, the crowd slow-down, which attacks reach it in which state, the count at the
// defence line, the quick-kill bonus and the death flight of a bomb kill.
#include <gtest/gtest.h>

#include <cmath>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/enemy/EnemyNururi.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBombStateKind;
using enemy::EnemyClassKind;
using enemy::EnemyStateKind;
using sproutfall::scene::challenge::date::ChallengeNumberKind2;

// Adds two probes to the shared battle fixture: one steps the scene until a tomato reaches a
// state, the other looks for an enemy in the scene's list. The tests keep their own shared
// pointers, so an enemy can still be read after it has left that list.
class EnemyBaseTest : public fakes::EnemyBattleFixture {
protected:
    // Returns the frames stepped, 0 if the state already holds. At the limit it returns `most`
    // without failing, so a caller has to check the state itself wherever it matters.
    int untilState(const std::shared_ptr<EnemyTomato>& t, EnemyStateKind::Index state, int most = 400) {
        int n = 0;
        while (t->state != state && n < most) frames(1), ++n;
        return n;
    }
    // Compares pointers slot by slot, so it finds this very enemy and not another of the same
    // kind.
    bool listed(const std::shared_ptr<enemy::Enemy>& e) {
        for (const auto& slot : scene->enemyList.vector)
            if (slot == e) return true;
        return false;
    }
};

TEST_F(EnemyBaseTest, TheRampDoublesBeforeTheMoveAndFrictionKeepsSevenTenthsOfTheVelocity) {
    begin();
    auto t = tomato({200, 300});
    EXPECT_DOUBLE_EQ(t->speedRate, 0.1);
    // Starting from 0.1, the rate is already 0.2 after the first frame; the doubling of 0.8 would
    // give 1.6 and is held at 1.
    for (double rate : {0.2, 0.4, 0.8, 1.0, 1.0}) {
        frames(1);
        EXPECT_DOUBLE_EQ(t->speedRate, rate);
    }
    landed();
    frames(40);  // walking
    const auto before = t->point;
    frames(1);
    // The position moves by externalPoint, which is the velocity after friction: an animusPoint.x
    // of 10 would move it 7.
    EXPECT_NEAR(t->externalPoint.x, t->animusPoint.x * 0.7, 1e-12);
    EXPECT_NEAR(t->point.x - before.x, t->externalPoint.x, 1e-12);
    EXPECT_NEAR(t->point.y - before.y, t->externalPoint.y, 1e-12);
}

TEST_F(EnemyBaseTest, AtAHitCentreOfY550TheSideWallsStandAtAThirdOfTheWayBelow300) {
    begin();
    auto t = tomato({240, 200});
    // Both starts lie outside the narrowed band, one on each side, so a single frame has to bring
    // each back to its wall.
    for (const double x : {30.0, 450.0}) {
        const double r = t->hitR;
        const auto offset = t->hitPoint;
        // Taking the offset off puts the hit centre, not the feet, at 550; the band is measured
        // there: (550 - 300) / 3 = 83 1/3 on each side.
        t->point = {x, 550 - offset.y};
        EXPECT_NEAR(t->addBumper(), 250.0 / 3, 1e-9);
        frames(1);
        const double centre = t->point.x + offset.x;
        if (x < 240)
            EXPECT_NEAR(centre - r, 20 + 250.0 / 3, 1e-9);  // 103 1/3
        else
            EXPECT_NEAR(centre + r, 460 - 250.0 / 3, 1e-9);  // 376 2/3
    }
}

// The push shrinks by a factor of 0.8 for each overlapping neighbour, so three leave 0.8 * 0.8 *
// 0.8 = 0.512 of it. Had the touching one counted too, 0.4096 would remain.
TEST_F(EnemyBaseTest, EachOverlappingNeighbourTakesAFifthOfThePushAndTouchingOnesNone) {
    begin();
    auto pushed = tomato({200, 300});
    const double r = pushed->hitR;
    // Three neighbours, one falling in high above (the ground counts), and one that only touches.
    auto a = tomato({200, 300});
    auto b = tomato({210, 305});
    auto c = tomato({195, 290});
    c->z = -400;
    auto touching = tomato({200, 300});
    // Equal radii make 2 * r exactly the distance at which the two circles touch.
    ASSERT_EQ(touching->hitR, r);
    // Set where the distances come out exact.
    pushed->point.x = 0;
    a->point.x = 0;
    b->point.x = 10;
    c->point.x = -5;
    touching->point.x = 2 * r;
    pushed->animusPoint = {10, -5};
    // Called directly and not through a frame, so neither the ramp, friction nor movement alters
    // the numbers: 10 becomes 5.12 and -5 becomes -2.56.
    scene->enemyNururi->nururi(pushed, scene->enemyList);
    EXPECT_NEAR(pushed->animusPoint.x, 10 * 0.512, 1e-12);
    EXPECT_NEAR(pushed->animusPoint.y, -5 * 0.512, 1e-12);
    EXPECT_EQ(a->animusPoint.x, 0);  // the neighbours are left alone
}

// The same three attack kinds are tried in two states: at Attain the arrow alone is refused, at
// Shoot the laser is refused as well and only the blast is left.
TEST_F(EnemyBaseTest, OnTheLineOnlyAntiStickAttacksReachItAndAfterItsThrowOnlyBlastsWhichKillItAtOnce) {
    begin(SelectStage::ExStage1Scene);
    scene->exModeChange();
    auto t = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    untilState(t, EnemyStateKind::Attain);
    const auto at = t->getHitAreaPoint();
    EXPECT_FALSE(t->isHitValid(arrowAt(at)));
    EXPECT_TRUE(t->isHitValid(laserAt(at)));
    EXPECT_TRUE(t->isHitValid(blastAt(at)));
    frames(2);
    ASSERT_EQ(t->state, EnemyStateKind::Shoot);
    EXPECT_FALSE(t->isHitValid(arrowAt(at)));
    EXPECT_FALSE(t->isHitValid(laserAt(at)));
    const int kills = counter(ChallengeNumberKind2::TotalTomatoHunt);
    // Taken before the strike, because the carrier is gone from the scene's list afterwards while
    // its bomb still has to be checked.
    auto bomb = bombOf(t);
    ASSERT_TRUE(frameStriking(t, blastAt(t->getHitAreaPoint())));
    // Forced out and dead in the frame of the hit; its bomb flies on.
    EXPECT_FALSE(listed(t));
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalTomatoHunt), kills + 1);
    EXPECT_EQ(bomb->state, EnemyBombStateKind::Throw);
}

TEST_F(EnemyBaseTest, AHitThatLeavesItOnTheLineRestartsItsCount) {
    begin();
    auto t = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    untilState(t, EnemyStateKind::Attain);
    // Lets the count run well up first, so that the 0 read after the hit shows a restart.
    frames(100);
    // A blast straight above pushes it down, onto the line again.
    ASSERT_TRUE(frameStriking(t, blastAt({t->getHitAreaPoint().x, t->getHitAreaPoint().y - 40})));
    EXPECT_EQ(t->state, EnemyStateKind::Damage);
    frames(1);
    EXPECT_EQ(t->state, EnemyStateKind::Attain);
    EXPECT_EQ(t->attainCount, 0);
    // Starts at 1 because the frame that brought it back to Attain belongs to the count; 121 more
    // frames make the 122.
    int n = 1;
    while (t->isAnime != "shoot" && n < 300) frames(1), ++n;
    EXPECT_EQ(n, 122);
}

// The strike falls in the frame after those stepped: 33 + 0 puts it in frame 34, the landing, 33 +
// 18 in frame 52, the last that pays, and 33 + 19 in frame 53, one too late.
TEST_F(EnemyBaseTest, ABulletOnTheBombPaysTheOnceBonusInTheLandingFrameAndTheEighteenAfter) {
    struct Case {
        int after;
        bool bonus;
    };
    for (const Case c : {Case{0, true}, Case{18, true}, Case{19, false}}) {
        begin();
        auto bonuses = probeBonuses();
        const int before = counter(ChallengeNumberKind2::TotalOnceBonus);
        auto t = tomato({200, 300});
        frames(33);
        frames(c.after);
        auto bomb = bombOf(t);
        ASSERT_TRUE(frameStriking(bomb, laserAt(bomb->getHitAreaPoint()))) << c.after;
        // The carrier answers a hit on its bomb one frame after the strike, so its state and the
        // bonus are read only now.
        frames(1);
        EXPECT_EQ(t->state, EnemyStateKind::Explosion);
        EXPECT_EQ(bonuses->bonuses.size(), c.bonus ? 1u : 0u) << c.after;
        EXPECT_EQ(counter(ChallengeNumberKind2::TotalOnceBonus), before + (c.bonus ? 1 : 0));
    }
    // A blast on the bomb never pays it.
    begin();
    auto bonuses = probeBonuses();
    auto t = tomato({200, 300});
    // The strike comes in frame 35, well inside the bonus window, so it is the kind of attack and
    // not the timing that withholds the bonus.
    frames(34);
    ASSERT_TRUE(frameStriking(bombOf(t), blastAt(bombOf(t)->getHitAreaPoint())));
    frames(1);
    EXPECT_EQ(t->state, EnemyStateKind::Explosion);
    EXPECT_TRUE(bonuses->bonuses.empty());
}

// With a push of 10 the carrier would be flung at 40, then drift at 40 * 0.3 = 12, of which
// friction lets 12 * 0.7 = 8.4 through as movement.
TEST_F(EnemyBaseTest, ABombKillFlingsTheCarrierByFourTimesTheShotsPushAndItDriftsOnAtThreeTenths) {
    begin();
    auto t = tomato({200, 300});
    landed();
    auto bomb = bombOf(t);
    ASSERT_TRUE(frameStriking(bomb, laserAt(bomb->getHitAreaPoint())));
    const auto push = bomb->bulletAnimusPoint;
    // A push of 0 would satisfy the products below whatever the factors were.
    ASSERT_NE(push.x, 0);
    frames(1);
    EXPECT_EQ(t->isAnime, "bulletDead");
    EXPECT_DOUBLE_EQ(t->animusPoint.x, push.x * 4);
    EXPECT_DOUBLE_EQ(t->animusPoint.y, push.y * 4);
    frames(1);
    EXPECT_DOUBLE_EQ(t->animusPoint.x, push.x * 4 * 0.3);
    EXPECT_NEAR(t->externalPoint.x, push.x * 4 * 0.3 * 0.7, 1e-12);
    // The bomb keeps riding on it until it goes off.
    EXPECT_EQ(bomb->point.x, t->bombPoint.x);
}

TEST_F(EnemyBaseTest, APlacementOutsideTheWallAddsTheOffsetAndANegativeOneIsPushedInAndTurnedByTheFirstWallStep) {
    begin();
    auto t = tomato({-100, 200});
    EXPECT_DOUBLE_EQ(t->point.x, 20 + t->hitR + t->hitPoint.x);
    // As a body drawn left of its feet would be placed.
    t->hitPoint.x = -6;
    // With the offset at -6 the hit centre is at 20 + r - 12, so the body's edge stands at 8, 12
    // short of the wall at 20. The step must move point.x by 12, to 20 + r + 6.
    t->point.x = 20 + t->hitR - 6;
    t->walkAnglePoint = {1, 0};
    const double r = t->hitR;
    frames(1);
    EXPECT_NEAR(t->point.x, 20 + r + 6, 1e-9);
    // The heading flips although it pointed right, away from the wall that was touched.
    EXPECT_EQ(t->walkAnglePoint.x, -1);
}

TEST_F(EnemyBaseTest, AHeldArrowMovesWithItsTargetAtItsOffsetAndEndsInTheFrameOfItsDeath) {
    begin();
    auto t = tomato({200, 300});
    landed();
    ASSERT_TRUE(frameStriking(t, arrowAt(t->getHitAreaPoint())));
    ASSERT_EQ(t->effectObjectList.count, 1);
    std::shared_ptr<effect::EffectObject> arrow;
    // Slots may be empty, so the filled one is searched for; the count of 1 checked above makes it
    // the arrow just shot.
    for (const auto& slot : t->effectObjectList.vector)
        if (slot) arrow = slot;
    frames(5);  // knocked back: the arrow rides along
    const auto centre = t->getHitAreaPoint();
    EXPECT_DOUBLE_EQ(arrow->point.x, centre.x + arrow->differencePoint.x);
    EXPECT_DOUBLE_EQ(arrow->point.y, centre.y + arrow->differencePoint.y);
    // A blast leaves nothing held.
    ASSERT_TRUE(frameStriking(t, blastAt(t->getHitAreaPoint())));
    EXPECT_EQ(t->effectObjectList.count, 1);
    ASSERT_TRUE(frameStriking(bombOf(t), blastAt(bombOf(t)->getHitAreaPoint())));
    frames(1);
    // The bomb hit has been taken up but the carrier isn't dead yet, so the arrow must still be
    // held; it drops one frame later, together with the list's count.
    EXPECT_FALSE(arrow->flagFallGround);
    frames(1);  // the frame of its death
    EXPECT_TRUE(arrow->flagFallGround);
    EXPECT_EQ(t->effectObjectList.count, 0);
}

TEST_F(EnemyBaseTest, AnEndlessKillAddsTheKindsScoreAndOffersTheKillCountToTheStagesRecord) {
    struct Case {
        SelectStage::Index stage;
        ChallengeNumberKind2::Index record;
    };
    for (const Case c : {Case{SelectStage::StageEndless, ChallengeNumberKind2::EndlessStageHunt},
                         Case{SelectStage::StageEndless2, ChallengeNumberKind2::EndlessStageHunt2}}) {
        begin(c.stage);
        scene->endlessModeChange();
        // Starting from 40 shows that the record receives the running count, 41, and isn't merely
        // raised by one for the kill.
        scene->endlessStageNowHunt = 40;
        const int score = scene->endlessStageNowScore;
        auto t = tomato({200, 300});
        landed();
        ASSERT_TRUE(frameStriking(bombOf(t), blastAt(bombOf(t)->getHitAreaPoint())));
        frames(2);
        EXPECT_EQ(scene->endlessStageNowHunt, 41);
        EXPECT_EQ(scene->endlessStageNowScore, score + scene->gameScore->getEndlessEnemyScore(EnemyClassKind::Tomato));
        EXPECT_EQ(counter(c.record), 41);
    }
}

}  // namespace
