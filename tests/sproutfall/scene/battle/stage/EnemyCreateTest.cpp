// The stage spawner on the test plans of tests/data/stages, in a battle on the fake runtime: the
// normal advance from wave to wave and to the clear, "useUp", the endless waves and spawn pauses,
// the random draws of each entry in entry order, the "manual" and "cutin" markers, the boss's
// formations, and the errors of the plans it cannot read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "fakes/BattleFixture.h"
#include "fakes/TestSpawnPlans.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/stage/EnemyCreate.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using platform::random::MersenneTwister;
using stage::EnemyCreate;
using stage::FormationStateKind;
using stage::StageStateKind;

namespace {

class EnemyCreateTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        stage::SpawnPlanLibrary::install(fakes::spawnPlansWith({{"Stage05Mc", "TestStageMc.plan"},
                                                                {"StageEndless1Mc", "TestEndlessMc.plan"},
                                                                {"Boss03Mc", "TestFormationMc.plan"}}));
    }
    EnemyCreate& start(SelectStage::Index stage) {
        scene = startPlayingBattle(stage);
        return *scene->enemyCreate;
    }
    // Advances and reads as the battle's spawn step does, with that many enemies on the field.
    const EnemyCreate::PlanList* step(int32_t screenEnemy) {
        scene->enemyCreate->progressCreateCount(screenEnemy);
        return scene->enemyCreate->nowCountEnemy();
    }
    void steps(int count, int32_t screenEnemy) {
        for (int i = 0; i < count; ++i) step(screenEnemy);
    }
    MersenneTwister& generator() { return *scene->mersenne; }
    size_t calls(const std::string& name) { return view().traceOf({name}).size(); }
    // Seeds the battle's generator with the first seed whose next draws pass the test, and gives
    // those draws.
    std::vector<double> seedFor(int count, const std::function<bool(const std::vector<double>&)>& wanted) {
        for (uint32_t seed = 1;; ++seed) {
            MersenneTwister probe(seed);
            std::vector<double> draws;
            for (int i = 0; i < count; ++i) draws.push_back(probe.nextReal());
            if (!wanted(draws)) continue;
            generator().setSeed(seed);
            return draws;
        }
    }
    // How many draws the battle's generator has made since `before` was copied from it.
    int drawsSince(MersenneTwister before) {
        const uint32_t next = generator().nextInt();
        for (int count = 0; count < 64; ++count)
            if (before.nextInt() == next) return count;
        return -1;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(EnemyCreateTest, ANormalStageMovesFromWaveToWaveAndIsClearedAfterEndOnlyWithNoEnemyLeft) {
    EnemyCreate& spawner = start(SelectStage::Stage5Scene);
    EXPECT_EQ(spawner.enemyCreateFrame, 0);
    EXPECT_EQ(spawner.enemyCreateLabels.size(), 3u);
    EXPECT_FALSE(scene->endlessMode || scene->exMode);

    // Wave 1 shows its "useUp" on frame 5, but two enemies remain: wave 2 begins at its own frame.
    steps(9, 2);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::UseUp);
    EXPECT_EQ(spawner.enemyCreateWave, 0);
    EXPECT_FALSE(spawner.labelStartFlag);
    const auto* wave2 = step(2);
    EXPECT_EQ(spawner.enemyCreateFrame, 10);
    EXPECT_EQ(spawner.enemyCreateWave, 1);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::Normal);
    EXPECT_TRUE(spawner.labelStartFlag);
    ASSERT_TRUE(wave2);
    EXPECT_EQ(wave2->size(), 3u);
    // The flag lasts for the rest of the frame in which the wave began.
    step(2);
    EXPECT_FALSE(spawner.labelStartFlag);

    // With the current wave "end" the plan reads on, and its entries still spawn; the stage is
    // cleared by the first advance that finds no enemy, not by reaching "end" with an empty field.
    steps(9, 3);
    EXPECT_EQ(spawner.enemyCreateFrame, 20);
    EXPECT_EQ(spawner.enemyCreateLabels[size_t(spawner.enemyCreateWave)].name, "end");
    EXPECT_TRUE(spawner.labelStartFlag);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::Normal);
    step(3);
    const auto* afterEnd = step(3);
    ASSERT_TRUE(afterEnd);
    ASSERT_EQ(afterEnd->size(), 1u);
    EXPECT_TRUE(afterEnd->front()->allExplosionBomb);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::Normal);
    EXPECT_FALSE(spawner.labelStartFlag);
    step(0);
    EXPECT_EQ(spawner.enemyCreateFrame, 23);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::KillOff);
    EXPECT_TRUE(spawner.labelStartFlag);
}

TEST_F(EnemyCreateTest, AUseUpWaveWithNoEnemyLeftJumpsToTheNextLabelAndReadsItsFrameAtOnce) {
    EnemyCreate& spawner = start(SelectStage::Stage5Scene);
    steps(5, 1);
    ASSERT_EQ(spawner.stageStateKind, StageStateKind::UseUp);
    // Enemies on the field hold the wave; the first advance that finds none jumps.
    steps(1, 1);
    EXPECT_EQ(spawner.enemyCreateFrame, 6);
    const auto* jumped = step(0);
    EXPECT_EQ(spawner.enemyCreateFrame, 10);
    EXPECT_EQ(spawner.enemyCreateWave, 1);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::Normal);
    EXPECT_TRUE(spawner.labelStartFlag);
    ASSERT_TRUE(jumped);
    EXPECT_EQ(jumped->size(), 3u);
    EXPECT_EQ(jumped->front()->manualCheckPoint.x, 120);
    EXPECT_EQ(jumped->front()->manualCheckPoint.y, -40);
}

TEST_F(EnemyCreateTest, EachEntryDrawsInEntryOrderAndAnEggplantComesThreeTimesInTen) {
    EnemyCreate& spawner = start(SelectStage::Stage5Scene);
    steps(2, 1);

    // Frame 3: "nasu 20 -80 1 1 ; tomato 300 -60 1.5 0.5". A kept eggplant draws keep, facing, x
    // and y; the tomato x and y.
    std::vector<double> r = seedFor(6, [](const auto& d) { return d[0] > 0.7 && d[1] <= 0.5; });
    MersenneTwister before = generator();
    const auto* kept = step(1);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 2u);
    const stage::EnemyPlan& nasu = *(*kept)[0];
    EXPECT_EQ(nasu.kind, EnemyClassKind::Nasu);
    EXPECT_EQ(nasu.displayReverse, -1);
    EXPECT_DOUBLE_EQ(nasu.appearancePoint.x, 20 + 100 * r[2]);
    EXPECT_DOUBLE_EQ(nasu.appearancePoint.y, -80 + 100 * r[3]);
    EXPECT_EQ(nasu.manualCheckPoint.x, 20);
    EXPECT_EQ(nasu.manualCheckPoint.y, -80);
    const stage::EnemyPlan& tomato = *(*kept)[1];
    EXPECT_EQ(tomato.kind, EnemyClassKind::Tomato);
    EXPECT_EQ(tomato.displayReverse, 1);
    EXPECT_DOUBLE_EQ(tomato.appearancePoint.x, 300 + 150 * r[4]);
    EXPECT_DOUBLE_EQ(tomato.appearancePoint.y, -60 + 50 * r[5]);
    EXPECT_FALSE(tomato.manualType || tomato.cutinType || tomato.allExplosionBomb);
    EXPECT_EQ(drawsSince(before), 6);

    // A draw of 0.7 or less drops the eggplant for one draw; the tomato takes the next two.
    scene->enemyCreate->enemyCreateFrame = 2;
    r = seedFor(3, [](const auto& d) { return d[0] <= 0.7 && d[0] > 0.69; });
    before = generator();
    const auto* dropped = step(1);
    ASSERT_TRUE(dropped);
    ASSERT_EQ(dropped->size(), 1u);
    EXPECT_EQ(dropped->front()->kind, EnemyClassKind::Tomato);
    EXPECT_DOUBLE_EQ(dropped->front()->appearancePoint.x, 300 + 150 * r[1]);
    EXPECT_DOUBLE_EQ(dropped->front()->appearancePoint.y, -60 + 50 * r[2]);
    EXPECT_EQ(drawsSince(before), 3);

    // A frame of markers only gives an empty list and draws nothing; a frame without entries
    // gives none.
    before = generator();
    EXPECT_EQ(step(1), nullptr);
    const auto* markers = step(1);
    ASSERT_TRUE(markers);
    EXPECT_TRUE(markers->empty());
    EXPECT_EQ(drawsSince(before), 0);
    EXPECT_EQ(spawner.stageStateKind, StageStateKind::UseUp);
}

TEST_F(EnemyCreateTest, ManualAndCutinMarkersActOnTheEntriesAtTheirPointOnly) {
    start(SelectStage::Stage5Scene);
    steps(9, 1);
    MersenneTwister before = generator();
    // Frame 10: tomatoes at (120, -40), (120.5, 40) and (120, 40) with a box of 0, and "manual"
    // at (120, 40) with scale 1.5 and rotation 90.
    const auto* manual = step(1);
    ASSERT_TRUE(manual);
    ASSERT_EQ(manual->size(), 3u);
    EXPECT_FALSE((*manual)[0]->manualType);
    EXPECT_FALSE((*manual)[1]->manualType);
    const stage::EnemyPlan& steered = *(*manual)[2];
    EXPECT_TRUE(steered.manualType);
    EXPECT_EQ(steered.manualSpeed, 1.5);
    EXPECT_DOUBLE_EQ(steered.manualWalkAngleRadian, std::numbers::pi / 2);
    EXPECT_EQ(steered.appearancePoint.x, 120);
    EXPECT_EQ(steered.appearancePoint.y, 40);
    EXPECT_EQ((*manual)[1]->manualSpeed, 0);
    EXPECT_EQ(drawsSince(before), 6);

    // Frame 12: a pumpkin and a bamboo block, each under a "cutin"; only the later marker counts.
    step(1);
    const auto* cutin = step(1);
    ASSERT_TRUE(cutin);
    ASSERT_EQ(cutin->size(), 3u);
    EXPECT_EQ((*cutin)[0]->kind, EnemyClassKind::Pumpkin);
    EXPECT_FALSE((*cutin)[0]->cutinType);
    EXPECT_EQ((*cutin)[1]->kind, EnemyClassKind::Bamboo);
    EXPECT_TRUE((*cutin)[1]->cutinType);
    EXPECT_EQ((*cutin)[2]->kind, EnemyClassKind::Paprika);
    EXPECT_FALSE((*cutin)[2]->cutinType);
}

TEST_F(EnemyCreateTest, NothingIsReadOnceTheVictoryBlastHasBegun) {
    start(SelectStage::Stage5Scene);
    scene->allExplosion = true;
    MersenneTwister before = generator();
    EXPECT_EQ(step(1), nullptr);
    EXPECT_EQ(scene->enemyCreate->enemyCreateFrame, 1);
    EXPECT_EQ(drawsSince(before), 0);
}

TEST_F(EnemyCreateTest, EndlessWavesAreDrawnAmongAllLabelsButTheLastWithAPauseAtEverySixthChangeAndEveryFifth) {
    EnemyCreate& spawner = start(SelectStage::StageEndless);
    ASSERT_TRUE(scene->endlessMode);
    ASSERT_EQ(spawner.enemyCreateLabels.size(), 11u);

    // The first wave runs to the next label, where the first change is drawn.
    steps(5, 3);
    EXPECT_EQ(spawner.enemyCreateWave, 0);
    EXPECT_FALSE(spawner.labelStartFlag);
    MersenneTwister before = generator();
    step(3);
    const int first = int(std::floor(10 * before.nextReal() * 0.999));
    EXPECT_EQ(spawner.enemyCreateWave, first);
    EXPECT_EQ(spawner.enemyCreateFrame, 1 + 5 * first);
    EXPECT_TRUE(spawner.labelStartFlag);
    EXPECT_EQ(spawner.saveGroundWave, 4);

    // Every further change here comes from a "useUp" with no enemy left: one draw each (the new
    // wave's frame is not read here), a wave of floor(10 r 0.999), and a pause started before the
    // draw at the 6th change and every fifth after it.
    std::vector<int> pauses;
    for (int change = 2; change <= 40; ++change) {
        scene->saveGroundCount = 0;
        spawner.stageStateKind = StageStateKind::UseUp;
        before = generator();
        spawner.progressCreateCount(0);
        MersenneTwister expected = before;
        const int wave = int(std::floor(10 * expected.nextReal() * 0.999));
        EXPECT_EQ(spawner.enemyCreateWave, wave) << change;
        EXPECT_GE(wave, 0);
        EXPECT_LE(wave, 9);
        EXPECT_EQ(spawner.stageStateKind, StageStateKind::Normal);
        EXPECT_EQ(drawsSince(before), 1) << change;
        if (scene->saveGroundCount == BattleSceneParent::SAVE_GROUND_MAX_COUNT) pauses.push_back(change);
    }
    EXPECT_THAT(pauses, ::testing::ElementsAre(6, 11, 16, 21, 26, 31, 36));
    EXPECT_EQ(calls("saveGroundView"), 7u);
    // Advances in endless mode leave the wave flag as the last change set it.
    spawner.stageStateKind = StageStateKind::Normal;
    spawner.enemyCreateFrame = spawner.enemyCreateLabels[size_t(spawner.enemyCreateWave)].frame;
    spawner.progressCreateCount(3);
    EXPECT_TRUE(spawner.labelStartFlag);

    // A draw of 0.9999 or more still opens the tenth wave, never the closing label.
    seedFor(1, [](const auto& d) { return d[0] >= 0.9999; });
    spawner.stageStateKind = StageStateKind::UseUp;
    spawner.progressCreateCount(0);
    EXPECT_EQ(spawner.enemyCreateWave, 9);
    EXPECT_EQ(spawner.enemyCreateFrame, 46);
}

TEST_F(EnemyCreateTest, TheBossFormationPlanIsHeldWhenAFormationIsEnteredOrFinished) {
    EnemyCreate& spawner = start(SelectStage::Stage5Scene);
    EXPECT_FALSE(spawner.thisFormationFlag());
    steps(3, 1);
    spawner.bossRomanescaEnemyCreate(stage::BossRomanescaSelectFormation::Formation3Scene);
    EXPECT_TRUE(spawner.bossLabelStartFlag);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 0);
    // Until the boss lands, the stage plan goes on.
    step(1);
    EXPECT_EQ(spawner.enemyCreateFrame, 4);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 0);

    // The boss lands and picks its first formation in the same frame.
    scene->bossModeChange();
    spawner.changeFormation(13);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 1);
    MersenneTwister before = generator();
    const auto* first = step(1);
    EXPECT_FALSE(spawner.bossLabelStartFlag);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 1);
    EXPECT_EQ(spawner.enemyCreateFrame, 4);
    ASSERT_TRUE(first);
    // A formation plan keeps every eggplant and skips its cut-ins.
    ASSERT_EQ(first->size(), 2u);
    EXPECT_FALSE((*first)[0]->cutinType);
    EXPECT_EQ((*first)[1]->kind, EnemyClassKind::Nasu);
    EXPECT_EQ(drawsSince(before), 5);
    EXPECT_EQ(step(1), nullptr);

    // "formationChange" ends the formation at once; its frame is read again every frame until the
    // boss picks the next one, whose label frame is then read once.
    for (int frame = 0; frame < 3; ++frame) {
        const auto* held = step(1);
        ASSERT_TRUE(held);
        EXPECT_TRUE(held->empty());
        EXPECT_EQ(spawner.bossEnemyCreateFrame, 3);
        EXPECT_EQ(spawner.formationStateKind, FormationStateKind::FormationChange);
        EXPECT_TRUE(spawner.thisFormationFlag());
        EXPECT_TRUE(spawner.bossLabelStartFlag);
    }
    spawner.changeFormation(14);
    EXPECT_EQ(spawner.formationStateKind, FormationStateKind::Normal);
    const auto* second = step(1);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 1u);
    EXPECT_EQ(second->front()->manualCheckPoint.x, 20);
    EXPECT_FALSE(spawner.thisFormationFlag());

    // "useUp" ends it once no walking enemy is left.
    step(1);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 11);
    EXPECT_EQ(spawner.formationStateKind, FormationStateKind::UseUp);
    scene->screenEnemy = 1;
    EXPECT_FALSE(spawner.thisFormationFlag());
    EXPECT_FALSE(spawner.bossLabelStartFlag);
    scene->screenEnemy = 0;
    EXPECT_TRUE(spawner.thisFormationFlag());
    step(1);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 11);

    // No formation names no label; the labels run through the three series.
    spawner.changeFormation(0);
    EXPECT_EQ(spawner.bossEnemyCreateFrame, 11);
    EXPECT_EQ(EnemyCreate::formationLabel(1), "boss0101");
    EXPECT_EQ(EnemyCreate::formationLabel(6), "boss0106");
    EXPECT_EQ(EnemyCreate::formationLabel(7), "boss0201");
    EXPECT_EQ(EnemyCreate::formationLabel(18), "boss0306");
    EXPECT_EQ(EnemyCreate::formationLabel(19), "");
    EXPECT_THROW(spawner.changeFormation(1), std::runtime_error);
}

TEST_F(EnemyCreateTest, TheTutorialAndAStageWithoutAPlanCannotBeRead) {
    start(SelectStage::Stage5Scene);
    auto tutorial = std::make_shared<EnemyCreate>(SelectStage::of(SelectStage::StageTutorial));
    try {
        scene->gear.addChild(tutorial, LATTIX_POS);
        FAIL() << "the tutorial has no spawn plan";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("選択されないはずのenumStageTutorial"));
    }

    stage::SpawnPlanLibrary::install([](const std::string&) { return std::nullopt; });
    auto missing = std::make_shared<EnemyCreate>(SelectStage::of(SelectStage::Stage7Scene));
    try {
        scene->gear.addChild(missing, LATTIX_POS);
        FAIL() << "no plan is in the program";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("the spawn plan Stage07Mc is not in the program"));
    }
}

TEST_F(EnemyCreateTest, ABattleCreatesWhatItsPlanPlacesAndIsClearedOnceTheFieldIsEmptyAfterEnd) {
    auto battle = startPlayingBattle(SelectStage::Stage5Scene);
    frames(1);
    EXPECT_EQ(calls("addEnemy"), 1u);
    EXPECT_EQ(calls("addSubEnemy"), 1u);
    EXPECT_EQ(battle->screenEnemy, 1);
    // The bamboo of frame 12 stands in frame 22 and asks for its cut-in, which holds the battle
    // for its 86 frames.
    frames(25 + 85);
    EXPECT_EQ(battle->enemyCreate->enemyCreateFrame, 25);
    EXPECT_EQ(battle->enemyCreate->stageStateKind, StageStateKind::Normal);
    EXPECT_EQ(battle->gameOver->gameOverKind, system::GameOverKind::None);

    battle->screenEnemy = 0;
    frames(1);
    EXPECT_EQ(battle->enemyCreate->stageStateKind, StageStateKind::KillOff);
    EXPECT_EQ(battle->gameOver->gameOverKind, system::GameOverKind::GameClear);
}

}  // namespace
