// Stains in a running battle: where a stain lies and how large it is, its one mirror draw, and
// the 30 updates after which the battle drops it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"

using platform::geom::Point;
using sproutfall::scene::battle::effect::EnemyBlood;
using sproutfall::scene::battle::enemy::EnemyClassKind;

namespace {

// Has the scene create stains in a playing battle and checks them from their start to their
// removal. The first test compares position, size and mirror with expected values and removes each
// stain at once; the second lets frames run until the scene drops the stain by itself, and looks
// at the view's calls, the scene's list and the stain's gear.
class EnemyBloodTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // Returns the last stain the loop visits, or null if the list is empty. The tests keep one
    // stain at a time, so the visiting order does not matter.
    std::shared_ptr<EnemyBlood> newest() {
        std::shared_ptr<EnemyBlood> made;
        scene->enemyBloodList.loop([&](const std::shared_ptr<EnemyBlood>& b) { made = b; });
        return made;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(EnemyBloodTest, AStainLiesAtTheObjectsFeetShiftedSidewaysByItsPartOffsetAndMirrorsByOneDraw) {
    struct Case {
        double r;
        Point at, partPoint;
        EnemyClassKind::Index kind;
        // The size is 1.5 times r, so 30 gives 45. The part offset counts only sideways: {60, 400}
        // with {12, -5} gives x = 72 and leaves y at 400.
        double x, y, size;
    };
    int mirrored = 0, plain = 0;
    for (int round = 0; round < 6; ++round) {
        for (Case c : {Case{30, {100, 200}, {0, 0}, EnemyClassKind::Tomato, 100, 200, 45},
                       Case{50 * 0.7, {240, 180}, {0, -80}, EnemyClassKind::Romanesca, 240, 180, 52.5},
                       Case{20, {60, 400}, {12, -5}, EnemyClassKind::Paprika, 72, 400, 30}}) {
            // The copy is taken before the stain exists, so its first value is the one the stain's
            // start will draw.
            auto next = *scene->mersenne;
            const double r = next.nextReal();
            scene->createEnemyBlood(c.r, c.at, c.partPoint, c.kind);
            auto stain = newest();
            ASSERT_TRUE(stain);
            EXPECT_EQ(scene->mersenne->nextInt(), next.nextInt()) << "one draw, no more";
            EXPECT_EQ(stain->displayReverse, r - 0.5 < 0 ? 1 : -1);
            EXPECT_EQ(stain->point.x, c.x);
            EXPECT_EQ(stain->point.y, c.y);
            EXPECT_DOUBLE_EQ(stain->bloodSize, c.size);
            EXPECT_EQ(stain->enemyClassKind, c.kind);
            (stain->displayReverse < 0 ? mirrored : plain)++;
            // Without this, newest() would have several stains to choose from in the next case.
            scene->removeEnemyBlood(stain);
        }
    }
    EXPECT_GT(mirrored * plain, 0) << "both signs seen";
}

TEST_F(EnemyBloodTest, TheBattleDropsAStainInTheFrameOfItsThirtiethUpdate) {
    scene->createEnemyBlood(30, {100, 200}, {0, 0}, EnemyClassKind::Pumpkin);
    auto stain = newest();
    EXPECT_EQ(stain->lifeCount, 30);
    EXPECT_THAT(view().traceOf({"addEnemyBlood"}), ::testing::ElementsAre("addEnemyBlood([object EnemyBlood])"));
    // The 29th update is the last one that may leave the flag clear and the stain in the view.
    frames(29);
    EXPECT_FALSE(stain->flagFallGround);
    EXPECT_TRUE(view().traceOf({"removeEnemyBlood"}).empty());
    frames(1);
    EXPECT_TRUE(stain->flagFallGround);
    EXPECT_THAT(view().traceOf({"removeEnemyBlood"}), ::testing::ElementsAre("removeEnemyBlood([object EnemyBlood])"));
    EXPECT_EQ(scene->enemyBloodList.count, 0);
    // Leaving the list is not enough: the stain's gear must be detached from its parent too.
    EXPECT_FALSE(stain->gear.parent());
}

}  // namespace
