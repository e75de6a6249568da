// The bean and its mini beans: the armour that splits on a rifle shot or a penetrating blast and
// only staggers under a plain one, the split at the line, the on-screen count, and the mini
// beans' fan, hops, walk and wait, and their throw.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fakes/EnemyBattleFixture.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBean;
using enemy::EnemyBombStateKind;
using enemy::EnemyClassKind;
using enemy::EnemyMiniBean;
using enemy::EnemyStateKind;
using sproutfall::scene::challenge::date::ChallengeNumberKind2;

// Radians in one degree; the fan's step of 5 degrees is about 0.087.
constexpr double kDegree = std::numbers::pi / 180;

// Adds the bean and a blast that goes through armour to the shared battle fixture. A hit on the
// armour is only recorded in its own frame, and the bean acts on it in the next, which is why the
// tests step once more after a strike before they read the bean's state.
class EnemyBeanTest : public fakes::EnemyBattleFixture {
protected:
    std::shared_ptr<EnemyBean> bean(Point at, std::function<void(stage::EnemyPlan&)> edit = {}) {
        return walker<EnemyBean>(EnemyClassKind::Bean, at, std::move(edit));
    }
    static std::shared_ptr<AttackArea> penetratingBlastAt(Point centre) {
        auto area =
            std::make_shared<AttackArea>(attack::AttackShape::circle(100), attack::AttackDisplayKind::StunGrenade,
                                         sproutfall::util::SeKind::of(sproutfall::util::SeKind::None), 20, 0, 0, 0,
                                         std::nullopt, 1, true, true, true);
        // The shape is built without a position, so the area has to be moved to its target before
        // it is used.
        area->move(centre);
        return area;
    }
};

TEST_F(EnemyBeanTest, ARifleShotOnTheArmourSplitsItIntoThreeMiniBeansThatWalkAndTheCountGrowsByTwo) {
    begin();
    auto b = bean({240, 300});
    frames(34 + 31);  // landed, stood, and walking
    auto armour = bombOf(b);
    EXPECT_EQ(armour->kind, enemy::SubEnemyClassKind::SpecialBomb);
    EXPECT_EQ(armour->hitEffectKind, enemy::HitEffectKind::Armor);
    // Read while the bean still counts: the split takes one enemy away and brings three, hence the
    // + 2 below.
    const int onScreen = scene->screenEnemy;
    ASSERT_TRUE(frameStriking(armour, laserAt(armour->getHitAreaPoint())));
    EXPECT_EQ(armour->state, EnemyBombStateKind::Normal);  // armour: only recorded
    frames(1);
    EXPECT_EQ(b->state, EnemyStateKind::Corpse);
    EXPECT_EQ(b->isAnime, "corpse");
    EXPECT_TRUE(b->isShadowDisplay);
    EXPECT_EQ(armour->state, EnemyBombStateKind::Remove);
    EXPECT_EQ(scene->screenEnemy, onScreen + 2);
    ASSERT_NE(b->miniBeanSetup, nullptr);
    // The setup holds the state its mini beans start from: Corpse after a split by a shot, Shoot
    // after one at the line.
    EXPECT_EQ(b->miniBeanSetup->enemyBeanSteatKind, EnemyStateKind::Corpse);
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalBeanHunt), 0);

    auto minis = miniBeansOf(b);
    ASSERT_EQ(minis.size(), 3u);
    const double heading = b->basicAngle;
    const double x = b->point.x;
    for (int i = 0; i < 3; ++i) {
        // Offset and angle run opposite ways: the first stands 45 to the right with 5 degrees
        // taken off the heading, the middle one keeps both, and the last stands 45 to the left
        // with 5 degrees added.
        EXPECT_DOUBLE_EQ(minis[i]->point.x, x + 45 * (1 - i)) << i;  // +45, 0, -45
        EXPECT_DOUBLE_EQ(minis[i]->walkAngleRadian, heading + 5 * kDegree * (i - 1)) << i;
        EXPECT_DOUBLE_EQ(minis[i]->point.y, b->point.y + 1);
    }
    // The mini beans need a frame of their own after the split before they are in Normal and
    // walking.
    frames(1);
    for (auto& m : minis) {
        EXPECT_EQ(m->state, EnemyStateKind::Normal);
        EXPECT_EQ(m->isAnime, "walk");
    }
    frames(60);
    EXPECT_EQ(b->state, EnemyStateKind::Remove);
}

TEST_F(EnemyBeanTest, APlainBlastOnTheArmourStaggersItAndARifleShotInTheSameFrameSplitsIt) {
    for (const bool rifleToo : {false, true}) {
        begin();
        auto b = bean({240, 300});
        frames(34 + 31);
        auto armour = bombOf(b);
        // Both hits are queued for one frame, the blast first, so the earlier stagger must not
        // hide the rifle shot that follows it.
        hitPass->queued.push_back([&] {
            strike(armour, blastAt(armour->getHitAreaPoint()));
            if (rifleToo) strike(armour, laserAt(armour->getHitAreaPoint()));
        });
        // The first frame runs the queued hits, the second lets the bean answer them.
        frames(2);
        EXPECT_EQ(b->state, rifleToo ? EnemyStateKind::Corpse : EnemyStateKind::Damage);
        EXPECT_EQ(b->miniBeanSetup != nullptr, rifleToo);
    }
}

TEST_F(EnemyBeanTest, APenetratingBlastOnTheArmourSplitsIt) {
    begin();
    auto b = bean({240, 300});
    frames(34 + 31);
    ASSERT_TRUE(frameStriking(bombOf(b), penetratingBlastAt(bombOf(b)->getHitAreaPoint())));
    frames(1);
    EXPECT_EQ(b->state, EnemyStateKind::Corpse);
}

TEST_F(EnemyBeanTest, AMiniBeansHopRises21TouchesDownInItsTwelfthFrameBouncesTo2AndRestsFromItsSeventeenth) {
    begin();
    auto b = bean({240, 300});
    frames(34 + 31);
    ASSERT_TRUE(frameStriking(bombOf(b), laserAt(bombOf(b)->getHitAreaPoint())));
    frames(1);
    // The middle one of the three, which starts at the bean's own x and on its own heading.
    auto mini = miniBeansOf(b)[1];
    // Its first walk, then its wait; the hop comes as the next walk begins.
    frames(1);
    ASSERT_EQ(mini->isAnime, "walk");
    // One frame of the walk has already passed, and the wait begins 10 frames later; after 8 of
    // waiting it walks again.
    int n = 0;
    while (mini->isAnime != "wait" && n < 40) frames(1), ++n;
    EXPECT_EQ(n, 10);
    frames(8);
    EXPECT_EQ(mini->isAnime, "walk");
    // The hop's first frame is already in the air, so heights[i] belongs to frame i + 1. Up is
    // negative: it begins at -11, peaks at -21, and the bounce reaches only -2.
    std::vector<double> heights = {mini->z};
    for (int i = 0; i < 17; ++i) {
        frames(1);
        heights.push_back(mini->z);
    }
    EXPECT_EQ(heights[0], -11);
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), -21);
    EXPECT_EQ(heights[11], 0);  // its 12th frame
    EXPECT_EQ(heights[13], -2);
    EXPECT_EQ(heights[16], 0);
    // No vertical speed is left, so it rests on the ground and doesn't bounce again.
    EXPECT_EQ(mini->animusZ, 0);
}

// Reaching the line splits the bean without any hit, and the Shoot state handed on in the setup
// makes the mini beans throw instead of walk.
TEST_F(EnemyBeanTest, ABeanAtTheLineSplitsAndItsMiniBeansThrowInTheirFirstFrame) {
    begin(SelectStage::ExStage1Scene);
    scene->exModeChange();
    auto b = bean({240, 530}, [](stage::EnemyPlan& p) { p.getManual(1, 90); });
    while (b->state != EnemyStateKind::Attain) frames(1);
    frames(2);
    ASSERT_EQ(b->state, EnemyStateKind::Corpse);
    ASSERT_EQ(b->miniBeanSetup->enemyBeanSteatKind, EnemyStateKind::Shoot);
    const int onScreen = scene->screenEnemy;
    auto minis = miniBeansOf(b);
    std::vector<std::shared_ptr<EnemyBomb>> bombs;
    // The bombs are collected before the next frame, since that frame removes their carriers.
    for (auto& m : minis) bombs.push_back(bombOf(m));
    frames(1);
    for (size_t i = 0; i < minis.size(); ++i) {
        EXPECT_EQ(minis[i]->state, EnemyStateKind::Remove);  // and gone from the field
        EXPECT_EQ(bombs[i]->state, EnemyBombStateKind::Throw);
        EXPECT_EQ(bombs[i]->isAnime, "rotationMiniBean");
    }
    // The count was read after the split, so all three mini beans leave it as they throw.
    EXPECT_EQ(scene->screenEnemy, onScreen - 3);
}

TEST_F(EnemyBeanTest, EachMiniBeanKilledCountsOneBeanAndTheBeanNone) {
    begin();
    auto b = bean({240, 300});
    frames(34 + 31);
    ASSERT_TRUE(frameStriking(bombOf(b), laserAt(bombOf(b)->getHitAreaPoint())));
    frames(1);
    auto minis = miniBeansOf(b);
    frames(3);
    // All three in one frame, before one's blast can reach the others.
    int struck = 0;
    hitPass->queued.push_back([&] {
        // strike yields a bool, so the sum is the number of hits taken; 3 proves that none was
        // refused before the kills are counted.
        for (auto& m : minis) struck += strike(bombOf(m), blastAt(bombOf(m)->getHitAreaPoint(), 20));
    });
    frames(1);
    ASSERT_EQ(struck, 3);
    frames(3);
    // A bean that counted for itself as well would make this 4.
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalBeanHunt), 3);
}

}  // namespace
