// The headless bot plays battles on the shipped plans through the touches a player's mouse makes:
// its aim and trigger, every plan played under it, a clear of every normal and extra stage near
// its target time and three minutes of each endless stage. Each run prints its row of the bot
// table: the end, the clock, the target, and the most walkers and bombs and shots at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/BattleBot.h"
#include "fakes/BattleFixture.h"
#include "fakes/TestSpawnPlans.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/Reproduce.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/mission/StageNormCount.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/util/BattleConstant.h"

using namespace sproutfall::scene::battle;
using platform::geom::Point;
using sproutfall::scene::stageSelect::SelectStage;
using sproutfall::util::BattleConstant;

namespace {

class BattleBotTest : public fakes::BattleFixture {
protected:
    // What a bot's run of a stage came to.
    struct Run {
        system::GameOverKind::Index end = system::GameOverKind::None;
        // Whole seconds on the battle clock when the battle ended, or when the run stopped.
        int32_t seconds = 0;
        int32_t shots = 0;
        int32_t peakWalkers = 0;
        int32_t peakSubEnemies = 0;
        // What flew at the village last: the thrower's kind of a bomb, or a shot.
        std::string threat;
    };

    // The bot plays the stage until the battle ends or the frames run out; `afterTouches` looks at
    // the field right after the bot's touches of each frame have been handled, before the frame's
    // logic runs (a rifle shot lives for that one frame).
    Run play(SelectStage::Index stage, int32_t maxFrames, const std::function<void(BattleScene&)>& afterTouches = {}) {
        top->globalStatus->saveData->villageStatus->playerTargettingLevel =
            fakes::BattleBot::targettingLevelOnReaching(stage);
        scene = startPlayingBattle(stage);
        bot = std::make_unique<fakes::BattleBot>(
            [this](const lattix::util::EnumValue& input) { viewRoot->hook->viewInput(input, LATTIX_POS); });
        onInputUpdate = [this, &afterTouches] {
            bot->play(*scene);
            if (afterTouches) afterTouches(*scene);
        };
        std::string threat;
        for (int32_t frame = 0; frame < maxFrames && !scene->gameOver->isGameEnd(); ++frame) {
            runtime.frame();
            bot->measure(*scene);
            scene->subEnemyList.loop([&threat](const std::shared_ptr<enemy::SubEnemy>& sub) {
                if (auto* bomb = dynamic_cast<enemy::EnemyBomb*>(sub.get()))
                    if (bomb->state == enemy::EnemyBombStateKind::Throw)
                        threat = std::string("the bomb of a ") + enemy::EnemyClassKind::of(bomb->enemyKind).name();
                if (sub->kind == enemy::SubEnemyClassKind::Shot)
                    if (sub->getHitAreaPoint().y > BattleConstant::PLAYER_POINT.y) threat = "a shot";
            });
            // Nothing here reads the view's trace; it would only grow.
            view().clear();
        }
        onInputUpdate = nullptr;
        return {scene->gameOver->gameOverKind,
                scene->gameScore->playCount,
                bot->shots,
                bot->peakWalkers,
                bot->peakSubEnemies,
                threat};
    }
    void useShippedPlans() { sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr); }
    bool stopped() const { return top->operationLogic->isErrorStop; }
    // The battle inputs of the record log, by name.
    std::vector<std::string> recordedInputs() {
        std::vector<std::string> out;
        for (const auto& entry : *top->reproduce->getRecordLog()->list) {
            const auto& command = entry->logway->param(0);
            if (command.isEnum() && command.asEnum().typeName() == BattleSceneInput::type().qualifiedName())
                out.push_back(command.asEnum().name());
        }
        return out;
    }

    static constexpr int32_t FPS = 30;
    std::shared_ptr<BattleScene> scene;
    std::unique_ptr<fakes::BattleBot> bot;
};

const std::vector<SelectStage::Index>& normalAndExtraStages() {
    static const std::vector<SelectStage::Index> stages = [] {
        std::vector<SelectStage::Index> out;
        for (int32_t i = SelectStage::Stage1Scene; i <= SelectStage::Stage20Scene; ++i)
            out.push_back(SelectStage::Index(i));
        for (int32_t i = SelectStage::ExStage1Scene; i <= SelectStage::ExStage5Scene; ++i)
            out.push_back(SelectStage::Index(i));
        return out;
    }();
    return stages;
}

TEST_F(BattleBotTest, AimsAtTheLowestBombAndFiresOnceTheConeIsInsideIt) {
    // Two tomatoes that stand where they land, the right one lower on the field.
    sproutfall::scene::battle::stage::SpawnPlanLibrary::install(
        fakes::spawnPlansWith({{"Stage01Mc", "BotAimMc.plan"}}));
    struct Shot {
        double angle;
        double toHigh;
        double toLow;
        double halfWidth;
    };
    // The shots fired while both bombs could be hit; a shot that sets the lower one off leaves
    // the higher one to the shots after it.
    std::vector<Shot> shots;
    int32_t fired = 0;
    play(SelectStage::Stage1Scene, 12 * FPS, [&](BattleScene& battle) {
        std::vector<Point> bombs;
        double r = 0;
        battle.subEnemyList.loop([&](const std::shared_ptr<enemy::SubEnemy>& sub) {
            auto* bomb = dynamic_cast<enemy::EnemyBomb*>(sub.get());
            if (!bomb || !bomb->checkValidStatus()) return;
            bombs.push_back(sub->getHitAreaPoint());
            r = sub->hitR;
        });
        battle.bulletList.loop([&](const std::shared_ptr<attack::Bullet>& bullet) {
            ++fired;
            if (bombs.size() != 2) return;
            const Point low = bombs[0].y > bombs[1].y ? bombs[0] : bombs[1];
            const Point high = bombs[0].y > bombs[1].y ? bombs[1] : bombs[0];
            const Point& p = BattleConstant::PLAYER_POINT;
            shots.push_back({bullet->setup->angle, std::atan2(high.y - p.y, high.x - p.x),
                             std::atan2(low.y - p.y, low.x - p.x),
                             std::asin(r / std::hypot(low.x - p.x, low.y - p.y))});
        });
    });

    ASSERT_FALSE(stopped());
    ASSERT_FALSE(shots.empty()) << "the first shot comes with both bombs standing";
    for (const Shot& shot : shots) {
        EXPECT_LT(std::fabs(shot.angle - shot.toLow), shot.halfWidth) << "inside the lower bomb";
        EXPECT_GT(std::fabs(shot.angle - shot.toHigh), shot.halfWidth) << "not at the higher one";
    }
    EXPECT_GE(fired, 2) << "one shot for each bomb at least";
    EXPECT_EQ(bot->shots, fired);
    // Every shot came from the touches of a mouse, which the record log holds in their order.
    const std::vector<std::string> inputs = recordedInputs();
    EXPECT_EQ(std::count(inputs.begin(), inputs.end(), "MouseUp"), bot->shots);
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.front(), "MouseDown");
    EXPECT_GT(std::count(inputs.begin(), inputs.end(), "MouseDrag"), bot->shots);
}

// The bot's touches are recorded inputs like a player's: a fresh game that replays the log plays
// the same battle, frame for frame, with no bot.
TEST_F(BattleBotTest, ARunOfTheBotReplaysFrameForFrame) {
    useShippedPlans();
    auto state = [](BattleScene& battle) {
        double walkers = 0;
        battle.enemyList.loop([&](const std::shared_ptr<enemy::Enemy>& e) { walkers += 3 * e->point.x + e->point.y; });
        const auto& aim = *battle.lineOfFire;
        return lattix::util::realToText(aim.angle) + " " + lattix::util::realToText(aim.aimingAngle) + " " +
               std::to_string(aim.playerBulletReload) + " " + lattix::util::realToText(walkers);
    };
    // The frame of the record log, or of the replay.
    auto logFrame = [this] {
        auto mode = top->reproduce->mode();
        if (auto record = std::dynamic_pointer_cast<lattix::reproduce::ReproduceRecord>(mode)) return record->frame;
        return std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(mode)->frame;
    };
    constexpr int32_t FRAMES = 15 * FPS;
    // The test enters the battle itself, outside the log, so the replay enters it on the same
    // frame of the log. With its start animation, which the bot's first touch ends.
    frames(2);
    const int32_t enteredAt = logFrame();
    scene = startBattle(SelectStage::Stage1Scene);
    bot = std::make_unique<fakes::BattleBot>(
        [this](const lattix::util::EnumValue& input) { viewRoot->hook->viewInput(input, LATTIX_POS); });
    onInputUpdate = [this] { bot->play(*scene); };
    std::vector<std::string> recorded;
    for (int32_t i = 0; i < FRAMES; ++i) {
        runtime.frame();
        recorded.push_back(state(*scene));
    }
    onInputUpdate = nullptr;
    ASSERT_GE(bot->shots, 5);
    const std::string log = top->reproduce->getRecordLog()->write(false);
    scene.reset();
    top->gear.disposeTop();
    top.reset();
    lattix::core::GearReleasePool::drain();

    viewRoot = std::make_shared<fakes::BattleViewRoot>();
    startTree();
    top->globalStatus->reproduseMode = sproutfall::context::ReproduceMode::Replay;
    auto& types = sproutfall::context::reproduce::RecordLogTypes::registry();
    top->reproduce->startReplay(lattix::reproduce::RecordLog::read(log, types)->convertReplay(), 0, LATTIX_POS);
    loadSave();
    while (logFrame() < enteredAt) frames(1);
    ASSERT_TRUE(top->globalStatus->saveData);
    scene = startBattle(SelectStage::Stage1Scene);
    std::vector<std::string> replayed;
    for (int32_t i = 0; i < FRAMES; ++i) {
        runtime.frame();
        replayed.push_back(state(*scene));
    }
    ASSERT_FALSE(stopped());
    EXPECT_EQ(replayed, recorded);
}

TEST_F(BattleBotTest, EveryShippedPlanPlaysUnderTheBotWithRoomInTheSubEnemyList) {
    // Up to twenty seconds of each stage, its first waves: until shots hit, the first bomb thrown
    // at the village ends each run before that.
    useShippedPlans();
    std::vector<SelectStage::Index> stages = normalAndExtraStages();
    stages.push_back(SelectStage::StageEndless);
    stages.push_back(SelectStage::StageEndless2);
    for (SelectStage::Index stage : stages) {
        SCOPED_TRACE(SelectStage::of(stage).name());
        const Run run = play(stage, 20 * FPS);
        ASSERT_FALSE(stopped());
        EXPECT_GT(run.peakWalkers, 0);
        EXPECT_GT(run.shots, 0);
        EXPECT_LT(run.peakSubEnemies, BattleScene::SUB_ENEMY_MAX_NUM / 2);
    }
}

TEST_F(BattleBotTest, ClearsStage1NearItsTargetTime) {
    useShippedPlans();
    const Run run = play(SelectStage::Stage1Scene, 3 * 62 * FPS);
    ASSERT_FALSE(stopped());
    EXPECT_EQ(run.end, system::GameOverKind::GameClear);
    EXPECT_NEAR(run.seconds, 62, 62 * 0.35);
}

// One case per stage, so that the stages run side by side.
class BattleBotStageTest : public BattleBotTest, public ::testing::WithParamInterface<SelectStage::Index> {
protected:
    // The bot table's row of a run, for the test's output and for a failure's message.
    static std::string row(SelectStage::Index stage, const Run& run, int32_t target) {
        return std::string(SelectStage::of(stage).name()) + ": " + system::GameOverKind::of(run.end).name() + " at " +
               std::to_string(run.seconds) + " s (target " + std::to_string(target) + " s), peak " +
               std::to_string(run.peakWalkers) + " walkers and " + std::to_string(run.peakSubEnemies) +
               " bombs and shots, " + std::to_string(run.shots) + " shots fired" +
               (run.end == system::GameOverKind::GameOver ? ", lost to " + run.threat : "");
    }
};

std::string stageName(const ::testing::TestParamInfo<SelectStage::Index>& info) {
    return SelectStage::of(info.param).name();
}

TEST_P(BattleBotStageTest, ClearsNearItsTargetTime) {
    useShippedPlans();
    const SelectStage::Index stage = GetParam();
    const int32_t target = sproutfall::mission::StageNormCount().getStageNormCount(SelectStage::of(stage));
    const Run run = play(stage, 3 * target * FPS);
    std::printf("%s\n", row(stage, run, target).c_str());
    ASSERT_FALSE(stopped());
    EXPECT_EQ(run.end, system::GameOverKind::GameClear) << row(stage, run, target);
    EXPECT_NEAR(run.seconds, target, target * 0.35) << row(stage, run, target);
    EXPECT_LT(run.peakSubEnemies, BattleScene::SUB_ENEMY_MAX_NUM / 2);
}

INSTANTIATE_TEST_SUITE_P(NormalAndExtra, BattleBotStageTest, ::testing::ValuesIn(normalAndExtraStages()), stageName);

class BattleBotEndlessTest : public BattleBotStageTest {};

TEST_P(BattleBotEndlessTest, RunsThreeMinutesWithoutAnError) {
    useShippedPlans();
    const SelectStage::Index stage = GetParam();
    const Run run = play(stage, 180 * FPS);
    std::printf("%s\n", row(stage, run, 0).c_str());
    ASSERT_FALSE(stopped());
    EXPECT_EQ(run.end, system::GameOverKind::None) << row(stage, run, 0);
    EXPECT_LT(run.peakSubEnemies, BattleScene::SUB_ENEMY_MAX_NUM / 2);
}

INSTANTIATE_TEST_SUITE_P(Endless, BattleBotEndlessTest,
                         ::testing::Values(SelectStage::StageEndless, SelectStage::StageEndless2), stageName);

}  // namespace
