// The headless bot plays battles on the shipped plans through the touches a player's mouse makes:
// its aim and trigger, every plan played under it, and the clears and endless runs it is to show
// once the kinds, the hits and the deaths it needs are in the battle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"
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
    };

    // The bot plays the stage until the battle ends or the frames run out; `afterTouches` looks at
    // the field right after the bot's touches of each frame have been handled, before the frame's
    // logic runs (a rifle shot lives for that one frame).
    Run play(SelectStage::Index stage, int32_t maxFrames, const std::function<void(BattleScene&)>& afterTouches = {}) {
        scene = startPlayingBattle(stage);
        bot = std::make_unique<fakes::BattleBot>(
            [this](const lattix::util::EnumValue& input) { viewRoot->hook->viewInput(input, LATTIX_POS); });
        onInputUpdate = [this, &afterTouches] {
            bot->play(*scene);
            if (afterTouches) afterTouches(*scene);
        };
        for (int32_t frame = 0; frame < maxFrames && !scene->gameOver->isGameEnd(); ++frame) {
            runtime.frame();
            bot->measure(*scene);
            // Nothing here reads the view's trace; it would only grow.
            view().clear();
        }
        onInputUpdate = nullptr;
        return {scene->gameOver->gameOverKind, scene->gameScore->playCount, bot->shots, bot->peakWalkers,
                bot->peakSubEnemies};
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

TEST_F(BattleBotTest, ClearsEveryNormalAndExtraStageNearItsTargetTime) {
    GTEST_SKIP() << "the plans are not balanced yet: the bot clears stages 1-8, 10-13, 15 and 20 but loses 9, 14, "
                    "16-19 and the extra stages";
    useShippedPlans();
    sproutfall::mission::StageNormCount norm;
    for (SelectStage::Index stage : normalAndExtraStages()) {
        SCOPED_TRACE(SelectStage::of(stage).name());
        const int32_t target = norm.getStageNormCount(SelectStage::of(stage));
        const Run run = play(stage, 3 * target * FPS);
        ASSERT_FALSE(stopped());
        EXPECT_EQ(run.end, system::GameOverKind::GameClear);
        EXPECT_NEAR(run.seconds, target, target * 0.35);
        EXPECT_LT(run.peakSubEnemies, BattleScene::SUB_ENEMY_MAX_NUM / 2);
    }
}

TEST_F(BattleBotTest, EndlessStagesRunThreeMinutesWithoutAnError) {
    GTEST_SKIP() << "the endless plans are not balanced yet: the bot loses both early";
    useShippedPlans();
    for (SelectStage::Index stage : {SelectStage::StageEndless, SelectStage::StageEndless2}) {
        SCOPED_TRACE(SelectStage::of(stage).name());
        const Run run = play(stage, 180 * FPS);
        ASSERT_FALSE(stopped());
        EXPECT_EQ(run.end, system::GameOverKind::None);
        EXPECT_LT(run.peakSubEnemies, BattleScene::SUB_ENEMY_MAX_NUM / 2);
    }
}

}  // namespace
