// The bomb a walker carries: its angle drawn when it is made, the countdowns after a blast, a
// rifle hit and for the screen-clearing bomb, the flight of a thrown bomb and its shooting down;
// and what the bomb and its targets keep alive: the attacks it recorded, the bomb its carrier
// still holds after it left the lists, and held effects the battle never made.
#include <gtest/gtest.h>

#include <numbers>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBombStateKind;
using enemy::EnemyStateKind;
using platform::random::MersenneTwister;
using sproutfall::scene::challenge::date::ChallengeNumberKind2;

class EnemyBombTest : public fakes::EnemyBattleFixture {
protected:
    bool listedSub(const std::shared_ptr<enemy::SubEnemy>& s) {
        for (const auto& slot : scene->subEnemyList.vector)
            if (slot == s) return true;
        return false;
    }
    // Frames until the bomb leaves its countdown.
    int untilRemove(const std::shared_ptr<EnemyBomb>& bomb) {
        int n = 0;
        while (bomb->state != EnemyBombStateKind::Remove && n < 100) frames(1), ++n;
        return n;
    }
};

TEST_F(EnemyBombTest, TheFlightAngleIsTheOneDrawOfTheBombsMaking) {
    begin();
    MersenneTwister draws = *scene->mersenne;
    auto t = tomato({200, 300});
    const double r = draws.nextReal();
    EXPECT_DOUBLE_EQ(bombOf(t)->angleRadian, (90 + (r - 0.5) * 20) * std::numbers::pi / 180);
    EXPECT_EQ(scene->mersenne->nextInt(), draws.nextInt());
}

TEST_F(EnemyBombTest, ItGoesOffTwoFramesAfterABlastEightAfterARifleHitAndTwentyFiveForTheLastEnemy) {
    struct Case {
        bool last;
        bool rifle;
        int frames;
    };
    for (const Case c : {Case{false, false, 2}, Case{false, true, 8}, Case{true, true, 25}, Case{true, false, 25}}) {
        begin();
        auto t = tomato({200, 300}, [&](stage::EnemyPlan& p) { p.allExplosionBomb = c.last; });
        landed();
        auto bomb = bombOf(t);
        const auto at = bomb->getHitAreaPoint();
        ASSERT_TRUE(frameStriking(bomb, c.rifle ? laserAt(at) : blastAt(at)));
        EXPECT_EQ(bomb->state,
                  c.rifle ? EnemyBombStateKind::BulletInitiation : EnemyBombStateKind::ExplosionInitiation);
        EXPECT_FALSE(bomb->isHitValid(laserAt(bomb->getHitAreaPoint())));
        EXPECT_EQ(untilRemove(bomb), c.frames) << c.last << c.rifle;
        // Blown up and taken out in that frame's deaths, its carrier dying with it.
        EXPECT_FALSE(listedSub(bomb));
        EXPECT_NE(t->state, EnemyStateKind::Explosion);
    }
}

TEST_F(EnemyBombTest, ThrownFromMinusFortyStraightDownItLandsOnItsFortyFifthFlightUpdate180On) {
    begin();
    auto t = tomato({200, 300});
    landed();
    auto bomb = bombOf(t);
    bomb->animusPoint = {0, 4};
    bomb->changeBombThrow(300, -40);
    int n = 0;
    while (bomb->state == EnemyBombStateKind::Throw && n < 100) frames(1), ++n;
    EXPECT_EQ(n, 45);
    EXPECT_EQ(bomb->point.y, 300 + 180);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameOver);
    EXPECT_FALSE(listedSub(bomb));  // landed: removed without a blast
    EXPECT_EQ(scene->explosionList.count, 0);
}

TEST_F(EnemyBombTest, AThrownBombCanBeShotOnlyUntilItIsDrawnPastTheLineAndThenPaysCounterchargeAndBlowsUpLarger) {
    begin(SelectStage::ExStage1Scene);
    scene->exModeChange();
    auto bonuses = probeBonuses();
    auto t = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    auto bomb = bombOf(t);
    while (bomb->state != EnemyBombStateKind::Throw) frames(1);
    ASSERT_TRUE(frameStriking(bomb, laserAt(bomb->getHitAreaPoint())));
    // Blown up in the frame of the hit at 1.5 times its radius, its thrower dead with it.
    EXPECT_FALSE(listedSub(bomb));
    ASSERT_EQ(scene->explosionList.count, 1);
    for (const auto& e : scene->explosionList.vector)
        if (e) {
            EXPECT_DOUBLE_EQ(e->getR(), 80 * 1.5);
        }
    EXPECT_EQ(t->state, EnemyStateKind::Remove);
    ASSERT_EQ(bonuses->bonuses.size(), 1u);
    EXPECT_EQ(bonuses->bonuses[0], effect::ComboEffectKind::Countercharge);
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalCounterchargeBonus), 1);

    // Another, left to fly: out of reach once its drawn y passes 600 + its radius.
    auto u = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    auto late = bombOf(u);
    while (late->state != EnemyBombStateKind::Throw) frames(1);
    while (late->point.y + late->z <= 600 + late->hitR && late->state == EnemyBombStateKind::Throw) {
        EXPECT_TRUE(late->isHitValid(laserAt(late->getHitAreaPoint())));
        frames(1);
    }
    ASSERT_EQ(late->state, EnemyBombStateKind::Throw);
    EXPECT_FALSE(late->isHitValid(laserAt(late->getHitAreaPoint())));
}

// The attack that hit a guarded bomb is read by its carrier after the bullet is gone.
TEST_F(EnemyBombTest, TheAttacksItRecordedLiveUntilItsCarrierHasLooked) {
    begin();
    auto t = tomato({200, 300});
    landed();
    auto bomb = bombOf(t);
    t->enemyStamina = 1;
    bomb->enemyStamina = 1;
    auto area = laserAt(bomb->getHitAreaPoint());
    std::weak_ptr<AttackArea> kept = area;
    hitPass->queued.push_back([&, a = std::move(area)]() mutable {
        strike(bomb, a);
        a.reset();
    });
    frames(1);
    ASSERT_FALSE(kept.expired());
    EXPECT_EQ(bomb->hitAttackAreaList.size(), 1u);
    EXPECT_EQ(bomb->state, EnemyBombStateKind::Normal);
    frames(1);
    EXPECT_TRUE(kept.expired());
}

// A thrower still at the line holds its bomb, and reads it in every death check, after the bomb
// has landed and left the lists.
TEST_F(EnemyBombTest, ABombGoneFromTheListsLivesOnWithItsCarrierAndGoesWithIt) {
    begin(SelectStage::ExStage1Scene);
    scene->exModeChange();
    auto t = tomato({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    std::weak_ptr<EnemyBomb> bomb = bombOf(t);
    std::weak_ptr<EnemyTomato> carrier = t;
    while (bomb.lock()->state != EnemyBombStateKind::Landing) frames(1);
    EXPECT_FALSE(listedSub(bomb.lock()));
    frames(5);
    ASSERT_EQ(t->state, EnemyStateKind::Shoot);
    EXPECT_FALSE(bomb.expired());
    ASSERT_TRUE(frameStriking(t, blastAt(t->getHitAreaPoint())));
    t.reset();
    frames(1);
    EXPECT_TRUE(carrier.expired());
    EXPECT_TRUE(bomb.expired());
}

// An arrow held on a target while the battle's effect list is full: the battle never makes it,
// the target ends it at its death, and nothing of either is left behind.
// An effect that stands still for good, to fill the battle's effect list.
struct StillEffect : effect::EffectObject {
    void run() override {}
    void update() override {}
};

TEST_F(EnemyBombTest, AHeldEffectTheBattleHadNoRoomForEndsWithItsTargetAndLeavesNothing) {
    begin();
    while (!scene->effectList.checkLengthOver()) scene->createEffectObject(std::make_shared<StillEffect>());
    auto t = tomato({200, 300});
    landed();
    ASSERT_TRUE(frameStriking(t, arrowAt(t->getHitAreaPoint())));
    ASSERT_EQ(t->effectObjectList.count, 1);
    std::weak_ptr<effect::EffectObject> held;
    for (const auto& slot : t->effectObjectList.vector)
        if (slot) held = slot;
    for (const auto& slot : scene->effectList.vector) EXPECT_NE(slot, held.lock());
    std::weak_ptr<EnemyTomato> target = t;
    frames(30);  // knocked back and moving on, the uncreated arrow still with it
    EXPECT_FALSE(held.lock()->flagFallGround);
    ASSERT_TRUE(frameStriking(bombOf(t), blastAt(bombOf(t)->getHitAreaPoint())));
    frames(2);
    EXPECT_EQ(t->effectObjectList.count, 0);
    t.reset();
    frames(1);
    EXPECT_TRUE(target.expired());
    EXPECT_TRUE(held.expired());
}

}  // namespace
