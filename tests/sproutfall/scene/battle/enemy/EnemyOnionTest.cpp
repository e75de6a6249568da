// The onion and the shots: it stands where it lands and lobs a shot every 90 updates (a manual
// one walks between its attacks); a shot's angle by the third of the field, its height curve and
// its landing, its breaking up when hit; the boss's straight shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/enemy/BossShot.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using enemy::EnemyOnion;
using enemy::EnemyShot;
using enemy::EnemyShotStateKind;
using enemy::EnemyStateKind;
using platform::random::MersenneTwister;

constexpr double kDegree = std::numbers::pi / 180;

class EnemyOnionTest : public fakes::EnemyBattleFixture {
protected:
    std::shared_ptr<EnemyOnion> onion(Point at, std::function<void(stage::EnemyPlan&)> edit = {}) {
        return walker<EnemyOnion>(EnemyClassKind::Onion, at, std::move(edit));
    }
    // The updates, counted from now, in which the onion asked for a shot.
    std::vector<int> shotsWithin(int count) {
        std::vector<int> at;
        for (int i = 1; i <= count; ++i) {
            const int before = played("ShootFireballSe");
            frames(1);
            if (played("ShootFireballSe") > before) at.push_back(i);
        }
        return at;
    }
};

TEST_F(EnemyOnionTest, ItStandsWhereItLandedAndShoots90UpdatesAfterLandingAndEvery90After) {
    begin();
    auto o = onion({200, 300});
    landed();
    ASSERT_EQ(o->state, EnemyStateKind::Normal);
    const auto at = o->point;
    EXPECT_EQ(o->isAnime, "pop");
    EXPECT_EQ(shotsWithin(270), (std::vector<int>{90, 180, 270}));
    EXPECT_EQ(o->point.x, at.x);
    EXPECT_EQ(o->point.y, at.y);
    // The attack's section runs on through the wait after it.
    EXPECT_EQ(o->isAnime, "attack");
    auto anime = view().traceOf({"callEnemyAnime"});
    EXPECT_EQ(std::count(anime.begin(), anime.end(), "callEnemyAnime([object EnemyOnion], attackWait)"), 3);
    EXPECT_EQ(std::count(anime.begin(), anime.end(), "callEnemyAnime([object EnemyOnion], wait)"), 1);
}

TEST_F(EnemyOnionTest, AManualOnionWalksSixtyUpdatesOnARampBeforeEachAttack) {
    begin();
    auto o = onion({100, 200}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    landed();
    frames(25 + 1);  // its stand, then the turn
    EXPECT_EQ(o->isAnime, "walk");
    const double y0 = o->point.y;
    std::vector<double> steps;
    for (int i = 0; i < 60; ++i) {
        const double y = o->point.y;
        frames(1);
        steps.push_back((o->point.y - y) / 0.7 / 2.5);
    }
    // The multiplier rises by 0.2 for 12 updates, holds at 2.4 and falls on the last 13.
    EXPECT_NEAR(steps[11], 2.4, 1e-9);
    EXPECT_NEAR(steps[40], 2.4, 1e-9);
    EXPECT_NEAR(steps[58], 0, 1e-9);
    EXPECT_EQ(steps[59], 0);  // below zero as the walk ends, where the attack stands it still
    EXPECT_GT(o->point.y, y0);
    EXPECT_EQ(o->isAnime, "attackWait");
    EXPECT_EQ(shotsWithin(20), (std::vector<int>{20}));
}

TEST_F(EnemyOnionTest, AKnockBackBeforeTheTwentiethAttackUpdateCancelsThatShot) {
    begin();
    auto o = onion({200, 300});
    landed();
    frames(25 + 45 + 10);  // ten updates into the first attack
    ASSERT_EQ(o->isAnime, "attackWait");
    ASSERT_TRUE(frameStriking(o, blastAt({o->getHitAreaPoint().x, o->getHitAreaPoint().y - 40})));
    EXPECT_TRUE(shotsWithin(60).empty());
    // After the stagger it waits afresh, in the pose it was left in.
    EXPECT_EQ(o->state, EnemyStateKind::Normal);
}

TEST_F(EnemyOnionTest, AShotLeavesFromTheOnionsHandsWithSevenTenthsOfItsRadiusOnAnAngleByTheThirdOfTheField) {
    for (const double x : {100.0, 240.0, 400.0}) {
        begin();
        auto o = onion({x, 300});
        landed();
        MersenneTwister draws = *scene->mersenne;
        auto shot = shotFrom(o);
        const double r = draws.nextReal();
        EXPECT_DOUBLE_EQ(shot->point.x, o->point.x);
        EXPECT_DOUBLE_EQ(shot->point.y, o->point.y);
        EXPECT_EQ(shot->z, -94);
        EXPECT_DOUBLE_EQ(shot->hitR, o->hitR * 0.7);
        EXPECT_EQ(shot->hitEffectKind, enemy::HitEffectKind::Armor);
        EXPECT_TRUE(shot->isShadowDisplay);
        const double degrees = x < 160 ? 90 - 16 * r : x < 320 ? 90 + 16 * (r - 0.5) : 90 + 16 * r;
        EXPECT_DOUBLE_EQ(shot->angleRadian, degrees * kDegree) << x;
    }
}

TEST_F(EnemyOnionTest, StraightDownFrom300ItFlies236UpdatesPeaksAt199AndLandsAt772) {
    begin();
    auto o = onion({240, 300});
    landed();
    auto shot = shotFrom(o);
    shot->angleRadian = std::numbers::pi / 2;  // the middle third's angle for a draw of 0.5
    shot->calcFlight();
    ASSERT_EQ(shot->landingCount, 236);
    ASSERT_EQ(shot->landingCountZ.size(), 236u);
    const auto peak = std::min_element(shot->landingCountZ.begin(), shot->landingCountZ.end());
    EXPECT_NEAR(*peak, -199.333333, 1e-5);
    EXPECT_NEAR(shot->landingCountZ[78], *peak, 1e-9);  // its 79th and 80th updates
    EXPECT_NEAR(shot->landingCountZ[79], *peak, 1e-9);
    EXPECT_NEAR(shot->landingCountZ.back(), 0, 1e-9);
    frames(235);
    EXPECT_EQ(shot->state, EnemyShotStateKind::Normal);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::None);
    frames(1);
    EXPECT_EQ(shot->state, EnemyShotStateKind::Corpse);
    EXPECT_DOUBLE_EQ(shot->point.y, 772);
    EXPECT_NEAR(shot->z, 0, 1e-9);
    EXPECT_EQ(shot->isAnime, "corpse");
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameOver);
}

// A shot starting at or past the landing line, which today's field cannot give.
TEST_F(EnemyOnionTest, AFlightOfNoneOneOrTwoUpdatesHasASafeHeightTable) {
    begin();
    auto o = onion({240, 300});
    landed();
    auto shot = shotFrom(o);
    shot->angleRadian = std::numbers::pi / 2;
    const double z0 = shot->z;
    struct Case {
        double y;
        std::vector<double> table;
    };
    for (const Case& c : {Case{767, {z0 - 1.0 / 30, z0 - 1.0 / 30}}, Case{769, {z0}}, Case{780, {}}}) {
        shot->point.y = c.y;
        shot->calcFlight();
        ASSERT_EQ(shot->landingCountZ.size(), c.table.size()) << c.y;
        for (size_t i = 0; i < c.table.size(); ++i) EXPECT_DOUBLE_EQ(shot->landingCountZ[i], c.table[i]);
    }
    // Past the line it keeps its launch height and lands in its first update.
    frames(1);
    EXPECT_EQ(shot->state, EnemyShotStateKind::Corpse);
    EXPECT_EQ(shot->z, z0);
}

TEST_F(EnemyOnionTest, AHitShotBreaksUpWithNoComboOrBlastAndIsGoneSevenUpdatesLater) {
    begin();
    auto o = onion({240, 300});
    landed();
    auto shot = shotFrom(o);
    frames(5);
    ASSERT_TRUE(shot->isHitValid(laserAt(shot->getHitAreaPoint())));
    EXPECT_FALSE(shot->isHitValid(arrowAt(shot->getHitAreaPoint())));
    bool combo = true;
    hitPass->queued.push_back([&] {
        auto area = laserAt(shot->getHitAreaPoint());
        shot->getHitEffectData(*area);
        combo = shot->calcDamage(area);
    });
    frames(1);
    EXPECT_FALSE(combo);
    EXPECT_EQ(shot->state, EnemyShotStateKind::Corpse);
    EXPECT_FALSE(shot->isHitValid(laserAt(shot->getHitAreaPoint())));
    frames(6);
    EXPECT_EQ(listed<EnemyShot>().size(), 1u);
    frames(1);
    EXPECT_TRUE(listed<EnemyShot>().empty());
    EXPECT_EQ(scene->explosionList.count, 0);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::None);
}

TEST_F(EnemyOnionTest, AShotDrawnPastTheLineCannotBeHit) {
    begin();
    auto o = onion({240, 300});
    landed();
    auto shot = shotFrom(o);
    shot->point.y = 650;
    shot->z = -50 + shot->hitR;
    EXPECT_TRUE(shot->isHitValid(laserAt(shot->getHitAreaPoint())));
    shot->z += 0.5;
    EXPECT_FALSE(shot->isHitValid(laserAt(shot->getHitAreaPoint())));
}

// What a boss shot reads of its boss.
struct ShootingBoss {
    platform::geom::Point point{200, 700};
    platform::geom::Point createInstansPoint{10, -60};
    double attackAngle = std::numbers::pi / 2;
    double attackHitR = 50;
    double attackSpeed = 5;
    int32_t displayReverse = -1;
};

TEST_F(EnemyOnionTest, ABossShotFliesStraightOnItsAimAndLandsOnceItsYReaches770WithNoDraw) {
    begin();
    auto boss = std::make_shared<ShootingBoss>();
    auto shot = std::make_shared<enemy::BossShot>(boss);
    const MersenneTwister before = *scene->mersenne;
    scene->gear.addChild(shot, LATTIX_POS);
    shot->setViewOrder(scene->viewSceneOrder->addSubEnemy(shot, shot));
    scene->subEnemyList.set(shot);
    scene->createSighterEffect(shot->sighterEffect);
    MersenneTwister untouched = before;
    EXPECT_EQ(scene->mersenne->nextInt(), untouched.nextInt());
    EXPECT_DOUBLE_EQ(shot->point.x, 210);
    EXPECT_EQ(shot->z, -60);
    EXPECT_EQ(shot->hitR, 50);
    EXPECT_EQ(shot->displayReverse, -1);
    frames(13);  // 765
    EXPECT_EQ(shot->state, EnemyShotStateKind::Normal);
    EXPECT_DOUBLE_EQ(shot->hitSortY, 765 - 60);
    frames(1);  // 770
    EXPECT_EQ(shot->state, EnemyShotStateKind::Corpse);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameOver);
}

TEST_F(EnemyOnionTest, ALastOnionPlaysItsLastClipAndCarriesTheScreenClearingBomb) {
    begin();
    auto normal = onion({100, 300});
    auto last = onion({300, 300}, [](stage::EnemyPlan& p) { p.allExplosionBomb = true; });
    // The two keys' clips are drawn alike, so only which timeline a clip shares tells them apart.
    const auto clips = normal->feedbackContainer->getLogicClipVo();
    const auto* normalTimeline = clips->getLogicClip(sproutfall::Resolver::EnemyOnion)->markers.get();
    const auto* lastTimeline = clips->getLogicClip(sproutfall::Resolver::EnemyOnionLast)->markers.get();
    ASSERT_NE(normalTimeline, lastTimeline);
    EXPECT_FALSE(bombOf(normal)->allExplosion);
    EXPECT_TRUE(bombOf(last)->allExplosion);
    for (const auto& o : {normal, last}) EXPECT_EQ(o->enemyOnionLogicClip, o->logicClip);
    EXPECT_EQ(normal->logicClip->markers.get(), normalTimeline);
    EXPECT_EQ(last->logicClip->markers.get(), lastTimeline);
}

}  // namespace
