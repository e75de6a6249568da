// The paprika and the pepper: hops of 30 frames and waits of 30, a heading drawn before each, the
// guard's sections, the guard that breaks on a rifle shot without lighting the bomb and holds the
// enemy 8 frames (paprika) or 40 (pepper), and a plain blast that only knocks it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fakes/EnemyBattleFixture.h"
#include "sproutfall/scene/battle/enemy/EnemyPaprika.h"
#include "sproutfall/scene/battle/enemy/EnemyPepper.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBombStateKind;
using enemy::EnemyClassKind;
using enemy::EnemyGuardHopper;
using enemy::EnemyStateKind;
using sproutfall::scene::challenge::date::ChallengeNumberKind2;

class EnemyGuardHopperTest : public fakes::EnemyBattleFixture {
protected:
    // Hands back the base class shared by the paprika and the pepper, so one test body can run
    // both kinds; edit may change the plan before the walker is made.
    std::shared_ptr<EnemyGuardHopper> hopper(EnemyClassKind::Index kind, Point at,
                                             std::function<void(stage::EnemyPlan&)> edit = {}) {
        // The cast relies on kind being one of the two hoppers.
        return walker<EnemyGuardHopper>(kind, at, std::move(edit));
    }
    // Landed (34), stood (24), and the first hop begun.
    void firstHop() { frames(34 + 24 + 1); }
};

TEST_F(EnemyGuardHopperTest, AHopPeaksAt68InItsFifteenthAndSixteenthFramesAndTheCycleIs61) {
    begin();
    // The frame counts below run from the making, so firstHop must follow at once: 34 + 24 + 1 =
    // 59 frames.
    auto p = hopper(EnemyClassKind::Pepper, {120, 150});
    firstHop();
    ASSERT_EQ(p->isAnime, "walkGuard");
    // Entry 0 is the hop's first frame, already run by firstHop, so entry i is the state i frames
    // later and heights[14] is the fifteenth frame. Height is negative z, which makes the peak the
    // minimum.
    std::vector<double> heights = {p->z};
    std::vector<std::string> sections = {p->isAnime};
    for (int i = 0; i < 60; ++i) {
        frames(1);
        heights.push_back(p->z);
        sections.push_back(p->isAnime);
    }
    // The figures fit a start at 8 and a rise of 7.5 that loses 0.5 a frame: 8 + (7.5 + 7 + ... +
    // 0.5) = 68 after fifteen frames. The sixteenth adds 0, so two frames share the peak.
    EXPECT_EQ(heights[14], -68);
    EXPECT_EQ(heights[15], -68);
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), -68);
    EXPECT_EQ(sections[25], "walkGuard");
    EXPECT_EQ(sections[26], "walkGuard2");  // its 26th count
    EXPECT_EQ(sections[30], "waitGuard");   // set down from 15.5, then a bounce to 2
    EXPECT_EQ(heights[31], -2);
    EXPECT_EQ(sections[55], "waitGuard2");
    frames(1);  // 61 frames on: the next hop
    EXPECT_EQ(p->isAnime, "walkGuard");
    // The same height as heights[0], so the second hop starts exactly like the first.
    EXPECT_EQ(p->z, -8 - 7.5);
}

TEST_F(EnemyGuardHopperTest, ARifleShotBreaksTheGuardWithoutLightingTheBombAndHoldsThePaprika8AndThePepper40) {
    struct Case {
        EnemyClassKind::Index kind;
        int held;
    };
    for (const Case c : {Case{EnemyClassKind::Paprika, 8}, Case{EnemyClassKind::Pepper, 40}}) {
        begin();
        auto h = hopper(c.kind, {240, 200});
        firstHop();
        // The wait begins 30 frames after the hop's first frame, so 35 falls inside it.
        frames(35);  // waiting
        auto bomb = bombOf(h);
        ASSERT_TRUE(frameStriking(bomb, laserAt(bomb->getHitAreaPoint())));
        EXPECT_EQ(bomb->state, EnemyBombStateKind::Normal);
        // The bomb just records the hit; its carrier reads it in its next update, so the stamina
        // and the pose change one frame after the strike.
        frames(1);
        EXPECT_EQ(h->enemyStamina, 0);
        EXPECT_EQ(h->state, EnemyStateKind::Damage);
        EXPECT_EQ(h->isAnime, "bulletDeadGuard");
        EXPECT_EQ(bomb->hitEffectKind, enemy::HitEffectKind::Bomb);
        // The frame just checked was the first in Damage, so n equals the number of frames that
        // ended in that state. The cap of 100 keeps a walker that never recovers from hanging the
        // test.
        int n = 0;
        while (h->state == EnemyStateKind::Damage && n < 100) frames(1), ++n;
        EXPECT_EQ(n, c.held) << EnemyClassKind::of(c.kind).name();
        // The guard is down for good: plain sections, and the next rifle shot lights the bomb.
        frames(2);
        EXPECT_EQ(h->isAnime, "walk");
        frames(3);
        EXPECT_EQ(h->isAnime, "walkLoop");
        // The same shot at the same bomb as before; with the stamina at 0 it now starts the fuse.
        ASSERT_TRUE(frameStriking(bomb, laserAt(bomb->getHitAreaPoint())));
        EXPECT_EQ(bomb->state, EnemyBombStateKind::BulletInitiation);
    }
}

TEST_F(EnemyGuardHopperTest, APlainBlastOnTheGuardOnlyKnocksItBackInTheGuardsPoseAndARifleShotWithItBreaksIt) {
    for (const bool rifleToo : {false, true}) {
        begin();
        auto h = hopper(EnemyClassKind::Pepper, {240, 200});
        firstHop();
        frames(35);
        auto bomb = bombOf(h);
        // Both strikes go into one hit pass, so the carrier finds them together in a single
        // update. The lambda holds bomb by reference and must run before this round ends, which
        // frames(2) sees to: one frame to strike, one for the carrier to react.
        hitPass->queued.push_back([&] {
            strike(bomb, blastAt(bomb->getHitAreaPoint()));
            if (rifleToo) strike(bomb, laserAt(bomb->getHitAreaPoint()));
        });
        frames(2);
        EXPECT_EQ(h->state, EnemyStateKind::Damage);
        EXPECT_EQ(h->isAnime, rifleToo ? "bulletDeadGuard" : "damageGuard");
        EXPECT_EQ(h->enemyStamina, rifleToo ? 0 : 1);
        EXPECT_EQ(bomb->state, EnemyBombStateKind::Normal);
    }
}

TEST_F(EnemyGuardHopperTest, OnlyThePeppersDeathCounts) {
    for (const auto kind : {EnemyClassKind::Paprika, EnemyClassKind::Pepper}) {
        begin();
        auto h = hopper(kind, {240, 200});
        firstHop();
        frames(35);
        // Takes the guard off directly, so that the blast lights the bomb instead of knocking the
        // hopper back.
        h->enemyStamina = 0;
        frames(1);
        ASSERT_TRUE(frameStriking(bombOf(h), blastAt(bombOf(h)->getHitAreaPoint())));
        // A blast's fuse runs two frames, so by the third the carrier is already a corpse.
        frames(3);
        EXPECT_EQ(h->state, EnemyStateKind::Corpse);
        EXPECT_EQ(counter(ChallengeNumberKind2::TotalPepperHunt), kind == EnemyClassKind::Pepper ? 1 : 0);
    }
}

TEST_F(EnemyGuardHopperTest, AtTheLineTheGuardDropsWithTheThrow) {
    begin(SelectStage::ExStage1Scene);
    scene->exModeChange();
    auto h = hopper(EnemyClassKind::Pepper, {240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    int n = 0;
    while (h->state != EnemyStateKind::Attain && n < 300) frames(1), ++n;
    ASSERT_EQ(h->isAnime, "attainGuard");
    frames(1);
    EXPECT_EQ(h->isAnime, "shootGuard");
    frames(5);
    EXPECT_EQ(h->state, EnemyStateKind::Shoot);
    // Nothing strikes the pepper in this test, so the loss of its guard comes from the throw
    // alone.
    EXPECT_EQ(h->enemyStamina, 0);
    EXPECT_EQ(bombOf(h)->state, EnemyBombStateKind::Throw);
}

}  // namespace
