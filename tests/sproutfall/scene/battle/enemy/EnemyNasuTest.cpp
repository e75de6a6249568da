// The eggplant: it runs across the field from four body radii beyond one side to four beyond the
// other, through the walls and the line; leaving counts nothing, a kill pays the Bonus.
#include <gtest/gtest.h>

#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/enemy/EnemyNasu.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using enemy::EnemyNasu;
using enemy::EnemyStateKind;
using platform::random::MersenneTwister;
using sproutfall::scene::challenge::date::ChallengeNumberKind2;

class EnemyNasuTest : public fakes::EnemyBattleFixture {
protected:
    // The facing is set on the plan before the walker is made, because it decides the side the run
    // starts from; the x of the point does not show in the start.
    std::shared_ptr<EnemyNasu> nasu(Point at, int32_t facing) {
        return walker<EnemyNasu>(EnemyClassKind::Nasu, at, [&](stage::EnemyPlan& p) { p.displayReverse = facing; });
    }
    // Compares pointers slot by slot, so it tells whether this very walker is still listed, even
    // while the test's own pointer keeps it alive.
    bool onField(const std::shared_ptr<enemy::Enemy>& e) {
        for (const auto& slot : scene->enemyList.vector)
            if (slot == e) return true;
        return false;
    }
};

TEST_F(EnemyNasuTest, ItCrossesFromFourRadiiBeyondOneSideToFourBeyondTheOtherAndLeavesCountingNothing) {
    for (const int32_t facing : {1, -1}) {
        begin();
        auto n = nasu({240, 560}, facing);
        // The run covers 480 + 8 * hitR in all, mirrored when it faces the other way.
        const double out = 4 * n->hitR;
        EXPECT_DOUBLE_EQ(n->point.x, facing == 1 ? -out : 480 + out);
        EXPECT_DOUBLE_EQ(n->removePointX, facing == 1 ? 480 + out : -out);
        auto bomb = bombOf(n);
        // Read after the making, so the eggplant is already in the count and its leaving must take
        // exactly one off.
        const int onScreen = scene->screenEnemy;
        int frame = 0;
        // The cap of 400 stops a run that never ends; the check after the loop then fails.
        while (onField(n) && frame < 400) {
            frames(1), ++frame;
            // Past the line's height and the side walls, it is never stopped.
            EXPECT_NE(n->state, EnemyStateKind::Attain);
        }
        EXPECT_FALSE(onField(n));
        EXPECT_TRUE(listed<enemy::EnemyBomb>().empty()) << "its bomb goes with it";
        // The local pointer keeps the bomb readable after it has left the lists; still Normal, it
        // was never lit.
        EXPECT_EQ(bomb->state, enemy::EnemyBombStateKind::Normal);
        EXPECT_EQ(scene->screenEnemy, onScreen - 1);
        EXPECT_EQ(counter(ChallengeNumberKind2::TotalNasuHunt), 0);
        EXPECT_EQ(scene->explosionList.count, 0);
    }
}

TEST_F(EnemyNasuTest, ItsRunStartsWithAWallCheckDrawThoughItNeverTurns) {
    begin();
    // A copy taken before the eggplant is made and stepped by hand beside the scene's generator.
    // The last comparison holds when the scene has made the same two draws, so an added or dropped
    // draw shows up here.
    MersenneTwister draws = *scene->mersenne;
    auto n = nasu({240, 300}, 1);
    draws.nextReal();  // its bomb's angle
    frames(2);         // in, then the turn and the run
    EXPECT_EQ(n->isAnime, "walk");
    EXPECT_GT(n->animusPoint.x, 0);
    draws.nextReal();
    EXPECT_EQ(scene->mersenne->nextInt(), draws.nextInt());
}

TEST_F(EnemyNasuTest, AKnockBackLeavesItsHeadingAndAKillPaysTheBonusAtItsBody) {
    begin();
    auto n = nasu({240, 300}, 1);
    frames(40);
    // A rifle hit on the body knocks it back without killing it; the later one on the bomb does
    // kill.
    ASSERT_TRUE(frameStriking(n, laserAt(n->getHitAreaPoint())));
    frames(3);
    EXPECT_EQ(n->state, EnemyStateKind::Normal);
    EXPECT_GT(n->animusPoint.x, 0);
    // The heading is compared with a tolerance, as y may carry a rounding error.
    EXPECT_NEAR(n->animusPoint.y, 0, 1e-9);
    // Read after the knock-back, so the 50 can come only from the kill.
    const int bonus = scene->gameScore->bonusScore;
    ASSERT_TRUE(frameStriking(bombOf(n), laserAt(bombOf(n)->getHitAreaPoint())));
    // A rifle hit's fuse is eight frames, and the carrier dies in the frame the bomb goes off.
    frames(8);
    EXPECT_EQ(n->state, EnemyStateKind::Corpse);
    EXPECT_EQ(scene->gameScore->bonusScore, bonus + 50);
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalNasuHunt), 1);
}

}  // namespace
