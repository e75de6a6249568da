// The spawn plans the game ships, as content: each kind first comes on the stage named after it,
// the boss stands on its three stages with "end" far beyond it, every wave of the endless stages
// sends enemies, every other stage's plan is sized to its target time, and every formation ends
// by "useUp", empty frames and "formationChange".
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "sproutfall/mission/StageNormCount.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/stage/BossRomanescaSelectFormation.h"
#include "sproutfall/scene/battle/stage/SpawnPlan.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/stage/SpawnPlanName.h"
#include "sproutfall/scene/battle/stage/SpawnWord.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall::scene::battle::stage;
using sproutfall::scene::battle::enemy::EnemyClassKind;
using sproutfall::scene::stageSelect::SelectStage;

namespace {

std::shared_ptr<const SpawnPlan> planOf(SelectStage::Index stage) {
    return SpawnPlanLibrary::find(SpawnPlanName::ofStage(stage));
}

std::set<EnemyClassKind::Index> kindsOf(const SpawnPlan& plan) {
    std::set<EnemyClassKind::Index> kinds;
    for (const auto& frame : plan.frames)
        for (const auto& entry : frame.entries)
            if (!entry.meaning->isMarker()) kinds.insert(entry.meaning->kind);
    return kinds;
}

// The frame of the first entry of a kind, or 0.
int32_t firstFrameOf(const SpawnPlan& plan, EnemyClassKind::Index kind) {
    for (const auto& frame : plan.frames)
        for (const auto& entry : frame.entries)
            if (!entry.meaning->isMarker() && entry.meaning->kind == kind) return frame.frame;
    return 0;
}

int32_t endFrame(const SpawnPlan& plan) { return plan.labels.back().frame; }

bool isBossStage(SelectStage::Index stage) {
    return stage == SelectStage::Stage10Scene || stage == SelectStage::Stage20Scene ||
           stage == SelectStage::ExStage5Scene;
}

bool isEndless(SelectStage::Index stage) {
    return stage == SelectStage::StageEndless || stage == SelectStage::StageEndless2;
}

// How many enemies the plan sends on the frames from `from` up to `to`, not counting `to`.
int32_t spawnsBetween(const SpawnPlan& plan, int32_t from, int32_t to) {
    int32_t spawns = 0;
    for (const auto& frame : plan.frames)
        if (frame.frame >= from && frame.frame < to)
            for (const auto& entry : frame.entries) spawns += entry.meaning->isMarker() ? 0 : 1;
    return spawns;
}

TEST(ShippedSpawnPlansTest, EachKindFirstComesOnTheStageNamedAfterIt) {
    const std::map<EnemyClassKind::Index, int32_t> firstStage = {
        {EnemyClassKind::Tomato, 1},   {EnemyClassKind::Pepper, 2},   {EnemyClassKind::Nasu, 3},
        {EnemyClassKind::Bamboo, 4},   {EnemyClassKind::Onion, 6},    {EnemyClassKind::Romanesca, 10},
        {EnemyClassKind::Pumpkin, 12}, {EnemyClassKind::Paprika, 13}, {EnemyClassKind::Bean, 16}};
    std::map<EnemyClassKind::Index, int32_t> seen;
    for (int32_t number = 1; number <= 20; ++number) {
        const auto stage = SelectStage::Index(SelectStage::Stage1Scene + number - 1);
        for (EnemyClassKind::Index kind : kindsOf(*planOf(stage))) seen.emplace(kind, number);
    }
    EXPECT_EQ(seen, firstStage);
    // The first stage and the tomato festival are tomatoes and nothing else.
    const std::set<EnemyClassKind::Index> tomatoes = {EnemyClassKind::Tomato};
    EXPECT_EQ(kindsOf(*planOf(SelectStage::Stage1Scene)), tomatoes);
    EXPECT_EQ(kindsOf(*planOf(SelectStage::Stage11Scene)), tomatoes);
}

TEST(ShippedSpawnPlansTest, TheBossLandsOnItsThreeStagesEveryEndlessWaveSendsEnemiesAndTheRestFitTheirTargetTimes) {
    sproutfall::mission::StageNormCount norm;
    for (int32_t i = 0; i < SelectStage::COUNT; ++i) {
        const auto stage = SelectStage::Index(i);
        if (stage == SelectStage::StageTutorial) continue;  // it has no plan
        SCOPED_TRACE(SelectStage::of(stage).name());
        const auto plan = planOf(stage);
        const int32_t boss = firstFrameOf(*plan, EnemyClassKind::Romanesca);
        if (isBossStage(stage)) {
            ASSERT_GT(boss, 0);
            // Until the boss has landed and settled the stage plan is still read, and a field
            // without walkers past "end" would clear the stage under it.
            EXPECT_GT(endFrame(*plan) - boss, 60 * 30);
        } else if (isEndless(stage)) {
            // No target time here: the waves are drawn at random until the village falls, so a
            // wave that sends nobody would only stall the stage.
            EXPECT_EQ(boss, 0);
            for (size_t l = 0; l + 1 < plan->labels.size(); ++l)
                EXPECT_GT(spawnsBetween(*plan, plan->labels[l].frame, plan->labels[l + 1].frame), 0)
                    << "the wave " << plan->labels[l].name;
        } else {
            EXPECT_EQ(boss, 0);
            const double seconds = endFrame(*plan) / 30.0;
            const int32_t target = norm.getStageNormCount(SelectStage::of(stage));
            EXPECT_GT(seconds, 0.9 * target);
            EXPECT_LT(seconds, 1.2 * target);
        }
    }
}

TEST(ShippedSpawnPlansTest, EveryFormationEndsWithUseUpThenEmptyFramesThenFormationChange) {
    for (int32_t f = 0; f < 3; ++f) {
        const auto formation = BossRomanescaSelectFormation::Index(f);
        SCOPED_TRACE(SpawnPlanName::ofFormation(formation));
        const auto plan = SpawnPlanLibrary::find(SpawnPlanName::ofFormation(formation));
        ASSERT_EQ(plan->labels.size(), size_t(SpawnPlanName::FORMATIONS_IN_SERIES));
        for (size_t l = 0; l < plan->labels.size(); ++l) {
            SCOPED_TRACE(plan->labels[l].name);
            const int32_t from = plan->labels[l].frame;
            const int32_t to = l + 1 < plan->labels.size() ? plan->labels[l + 1].frame : plan->totalFrames + 1;
            // Each frame of the formation in order: spawns, then "useUp", then nothing but the
            // closing "formationChange".
            int32_t spawns = 0;
            int32_t useUp = 0;
            int32_t change = 0;
            for (const auto& frame : plan->frames) {
                if (frame.frame < from || frame.frame >= to) continue;
                for (const auto& entry : frame.entries) {
                    EXPECT_EQ(change, 0) << "nothing after formationChange, frame " << frame.frame;
                    if (!entry.meaning->isMarker()) {
                        EXPECT_EQ(useUp, 0) << "a spawn after useUp, frame " << frame.frame;
                        ++spawns;
                    } else if (entry.word == "useUp") {
                        useUp = frame.frame;
                    } else if (entry.word == "formationChange") {
                        change = frame.frame;
                    }
                }
            }
            EXPECT_GT(spawns, 0);
            EXPECT_GT(useUp, 0);
            EXPECT_GT(change, useUp + 1) << "empty frames between them";
        }
    }
}

}  // namespace
