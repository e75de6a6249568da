// The bamboo block on the field: its ten frames of growing, the cut-in its plan may ask for, the
// line hits that only shake it and the blast that breaks it (counted twice), its retirement at a
// wave start or, in the endless stages, after 100 frames standing, and its place between the
// walls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakes/EnemyBattleFixture.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyBlock;
using enemy::EnemyBlockStateKind;
using enemy::EnemyClassKind;
using sproutfall::scene::challenge::date::ChallengeNumberKind2;
using sproutfall::util::SeKind;
using ::testing::ElementsAre;

class EnemyBlockTest : public fakes::EnemyBattleFixture {
protected:
    // A block as the spawn step makes it, from a plan at the point.
    std::shared_ptr<EnemyBlock> bamboo(platform::geom::Point at, int32_t facing = 1, bool cutin = false) {
        auto plan = std::make_shared<stage::EnemyPlan>(EnemyClassKind::Bamboo, facing, at.x, at.y, at.x, at.y, false);
        if (cutin) plan->getCutin();
        return scene->createEnemyBamboo(plan);
    }
    int plays(SeKind::Index kind) { return played(SeKind::soundOf(SeKind::of(kind))); }
    std::vector<std::string> calls(const char* name) { return view().traceOf({name}); }
    bool listed(const std::shared_ptr<EnemyBlock>& block) {
        bool found = false;
        scene->enemyBlockList.loop([&](const std::shared_ptr<EnemyBlock>& b) { found = found || b == block; });
        return found;
    }
};

TEST_F(EnemyBlockTest, GrowsForTenUpdatesAndStandsInItsEleventhWithTheCutinItsPlanAsksFor) {
    begin();
    auto block = bamboo({200, 300}, 1, true);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Appearance);
    EXPECT_EQ(block->isAnime, "appearance");
    frames(10);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Appearance);
    EXPECT_FALSE(block->isHitValid(laserAt(block->getHitAreaPoint())));
    EXPECT_FALSE(block->isHitValid(blastAt(block->getHitAreaPoint())));
    EXPECT_EQ(scene->cutinAnime, nullptr);
    frames(1);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Normal);
    EXPECT_TRUE(block->isHitValid(laserAt(block->getHitAreaPoint())));
    ASSERT_NE(scene->cutinAnime, nullptr);
    EXPECT_EQ(scene->cutinAnime->kind, EnemyClassKind::Bamboo);
    // It stands by its clip's own course: no pose is asked for.
    EXPECT_THAT(calls("callEnemyBlockState"), ElementsAre("callEnemyBlockState([object EnemyBlock], Normal)"));
    EXPECT_THAT(calls("callEnemyBlockAnime"), ElementsAre());
    EXPECT_DOUBLE_EQ(block->hitR, 30 * 0.8);
    EXPECT_EQ(block->hitSortY, 300);
}

TEST_F(EnemyBlockTest, LinesOnlyShakeItWhileABlastBreaksItCountsItTwiceAndItIsGoneInItsTwentySeventhBrokenUpdate) {
    begin();
    auto block = bamboo({200, 300});
    frames(11);
    const int hunted = counter(ChallengeNumberKind2::TotalBambooHunt);

    bool laserKill = true, arrowKill = true;
    hitPass->queued.push_back([&] {
        laserKill = block->calcDamage(laserAt(block->getHitAreaPoint()));
        arrowKill = block->calcDamage(arrowAt(block->getHitAreaPoint()));
    });
    frames(1);
    EXPECT_FALSE(laserKill);
    EXPECT_FALSE(arrowKill);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Normal);
    EXPECT_EQ(plays(SeKind::HitBamboo), 1);
    // Each line hit shakes it afresh, and leaves its graze or arrow on it.
    EXPECT_THAT(calls("callEnemyBlockAnime"), ElementsAre("callEnemyBlockAnime([object EnemyBlock], damage)",
                                                          "callEnemyBlockAnime([object EnemyBlock], damage)"));
    EXPECT_EQ(block->effectObjectList.count, 2);

    view().clear();
    bool blastKill = false;
    hitPass->queued.push_back([&] { blastKill = block->calcDamage(blastAt(block->getHitAreaPoint())); });
    frames(1);
    EXPECT_TRUE(blastKill);
    EXPECT_EQ(block->state, EnemyBlockStateKind::CorpseReady);
    EXPECT_EQ(block->effectObjectList.count, 0);
    EXPECT_TRUE(block->isShadowDisplay);
    EXPECT_FALSE(block->isHitValid(blastAt(block->getHitAreaPoint())));
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalBambooHunt), hunted + 1);

    // The broken pose begins the frame after the blast, with its part, its stain and its sound.
    const int parts = scene->enemyPartList.count, bloods = scene->enemyBloodList.count;
    frames(1);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Corpse);
    EXPECT_FALSE(block->isShadowDisplay);
    EXPECT_EQ(scene->enemyPartList.count, parts + 1);
    EXPECT_EQ(scene->enemyBloodList.count, bloods + 1);
    EXPECT_EQ(counter(ChallengeNumberKind2::TotalBambooHunt), hunted + 2);
    // The break shows no damage pose; the broken pose was asked for once.
    EXPECT_THAT(calls("callEnemyBlockAnime"), ElementsAre("callEnemyBlockAnime([object EnemyBlock], corpse)"));
    EXPECT_THAT(calls("callEnemyBlockState"), ElementsAre("callEnemyBlockState([object EnemyBlock], CorpseReady)",
                                                          "callEnemyBlockState([object EnemyBlock], Corpse)"));

    frames(26);
    EXPECT_TRUE(listed(block));
    frames(1);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Remove);
    EXPECT_FALSE(listed(block));
    EXPECT_EQ(calls("removeEnemyBlock").size(), 1u);
}

TEST_F(EnemyBlockTest, AStandingBlockRetiresWhenAWaveStartsAndIsGoneInItsFourteenthRetiringUpdate) {
    stage::SpawnPlanLibrary::install([](const std::string& name) -> std::optional<std::string> {
        if (name == "Stage05Mc") return std::string("plan normal\nframes 200\nlabel 1 a\nlabel 30 b\nlabel 190 end\n");
        return fakes::quietSpawnPlans()(name);
    });
    begin(SelectStage::Stage5Scene);
    auto standing = bamboo({200, 300});
    frames(24);
    // Still growing when the wave starts: it stays.
    auto growing = bamboo({300, 300});
    frames(5);  // the 29th frame of the plan
    EXPECT_EQ(standing->state, EnemyBlockStateKind::Normal);
    frames(1);  // the wave at 30
    EXPECT_EQ(standing->state, EnemyBlockStateKind::Retire);
    EXPECT_EQ(standing->isAnime, "retire");
    EXPECT_FALSE(standing->isShadowDisplay);
    EXPECT_FALSE(standing->isHitValid(laserAt(standing->getHitAreaPoint())));
    EXPECT_EQ(growing->state, EnemyBlockStateKind::Appearance);

    frames(13);
    EXPECT_TRUE(listed(standing));
    frames(1);
    EXPECT_FALSE(listed(standing));
    EXPECT_EQ(growing->state, EnemyBlockStateKind::Normal);
    frames(100);
    EXPECT_EQ(growing->state, EnemyBlockStateKind::Normal);
}

TEST_F(EnemyBlockTest, InAnEndlessStageItRetiresInItsHundredAndFirstFrameStanding) {
    begin(SelectStage::StageEndless);
    auto block = bamboo({200, 300});
    frames(11);  // the first frame standing
    ASSERT_EQ(block->state, EnemyBlockStateKind::Normal);
    frames(99);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Normal);
    frames(1);
    EXPECT_EQ(block->state, EnemyBlockStateKind::Retire);
}

TEST_F(EnemyBlockTest, ItsWholeCircleLiesInsideTheWallsWhicheverWayItFacesAndNoHigherThanItsRadius) {
    begin();
    // The shipped bamboo, from plan points beyond the walls and above the field.
    for (int32_t facing : {1, -1}) {
        for (double x : {0.0, 480.0}) {
            auto block = bamboo({x, -40}, facing);
            const double centre = block->point.x + block->hitPoint.x;
            EXPECT_DOUBLE_EQ(x == 0 ? centre - block->hitR : centre + block->hitR, x == 0 ? 20 : 460) << x;
            EXPECT_EQ(block->point.y, block->hitR);
        }
    }
    // A circle off its point, mirrored with the block: either way its edge stands at the wall.
    auto block = bamboo({200, 300});
    block->hitR = 24;
    for (double offset : {-10.0, 10.0}) {
        for (double x : {0.0, 480.0}) {
            block->hitPoint = {offset, 0};
            block->appearancePoint = {x, 300};
            block->placeInsideWalls();
            const double centre = block->point.x + offset;
            EXPECT_DOUBLE_EQ(centre - 24, x == 0 ? 20 : 480 - 20 - 48) << offset << " " << x;
        }
    }
}

}  // namespace
