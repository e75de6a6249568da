// The battle context's own operations: the inputs each to its operation, the end latch taking
// the first request only, the endless counters, the cut-in freeze, the screenshot and the
// operations a scene must give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

using namespace sproutfall::scene::battle;
using ::testing::ElementsAre;

namespace {

// A scene that writes down which of its operations the context calls.
class HandlerProbeScene : public BattleScene {
public:
    HandlerProbeScene()
        : BattleScene(sproutfall::scene::stageSelect::SelectStage::of(
              sproutfall::scene::stageSelect::SelectStage::Stage1Scene)) {}
    // These overrides log instead of acting, so the dispatch can be checked without a running
    // battle or the fixture. Each entry lands in calls in the order the context made it.
    void inputMouseDown(const platform::geom::Point& p) override {
        log("down " + fakes::RecordingBattleView::pointText(p));
    }
    void inputMouseDrag(const platform::geom::Point& p) override {
        log("drag " + fakes::RecordingBattleView::pointText(p));
    }
    void inputMouseUp() override { log("up"); }
    void battlePause() override { log("pause"); }
    void battleResume() override { log("resume"); }
    void battleQuitGame() override { log("quit"); }
    void pauseShare() override { log("share"); }
    void inputLowQuality() override { log("low quality"); }
    void log(const std::string& s) { calls.push_back(s); }
    std::vector<std::string> calls;
};

TEST(BattleSceneParent, EachInputGoesToItsOperationAndDeactivationPauses) {
    HandlerProbeScene scene;
    // The list is sent in order, so entry n of calls answers input n. The two mouse inputs also
    // carry a point, and 12.5 shows that a fractional coordinate arrives unrounded.
    for (const auto& input :
         {BattleSceneInput::mouseDown({10, 560}), BattleSceneInput::mouseDrag({12.5, 570}),
          BattleSceneInput::of(BattleSceneInput::MouseUp), BattleSceneInput::of(BattleSceneInput::Pause),
          BattleSceneInput::of(BattleSceneInput::Resume), BattleSceneInput::of(BattleSceneInput::QuitGame),
          BattleSceneInput::of(BattleSceneInput::PauseShare), BattleSceneInput::of(BattleSceneInput::LowQuality)})
        scene.viewInput(input);
    // Deactivation takes no input of its own. It adds the ninth entry, a second "pause" after the
    // one the Pause input caused.
    scene.deactive();
    EXPECT_THAT(scene.calls, ElementsAre("down 10, 560", "drag 12.5, 570", "up", "pause", "resume", "quit", "share",
                                         "low quality", "pause"));
}

TEST(BattleSceneParent, WhatAScenemustGiveFailsInTheBase) {
    // The base is built directly, not through BattleScene, so no override can answer these calls.
    BattleSceneParent base(
        sproutfall::scene::stageSelect::SelectStage::of(sproutfall::scene::stageSelect::SelectStage::StageTutorial));
    // Each operation sits in its own lambda so that one throw does not keep the rest from being
    // tried. The arguments are fillers, since the throw is expected whatever they hold.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { base.run(); }, [&] { base.callGameOver(system::GameOverKind::GameOver); },
             [&] { base.screenShakesComparison(3); }, [&] { base.createEffectObject(nullptr); },
             [&] { base.inputMouseDown({}); }, [&] { base.battlePause(); }}) {
        try {
            call();
            // Reached only when the call returned normally. ADD_FAILURE does not leave the test,
            // so the loop still goes through the remaining operations.
            ADD_FAILURE() << "the base gave an operation that the scenes give";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "未定義");
        }
    }
    // The tutorial battle takes the frame-gap report and does nothing with it.
    EXPECT_NO_THROW(base.viewInput(BattleSceneInput::of(BattleSceneInput::LowQuality)));
}

class BattleContextTest : public fakes::BattleFixture {};

TEST_F(BattleContextTest, TheFirstEndRequestWinsAndItsScoreIsWorkedOutOnce) {
    auto scene = startPlayingBattle(SelectStage::Stage2Scene);
    auto score = std::make_shared<fakes::ProbeGameScore>(&view(), "gameScore");
    // The probe must be in place before the first request, because that request is the one that
    // works out the score.
    scene->gameScore = score;
    scene->callGameOver(system::GameOverKind::GameClear);
    // One later request differs in kind and the next repeats the winning kind, so the latch is
    // shown to hold against both.
    scene->callGameOver(system::GameOverKind::GameOver);
    scene->callGameOver(system::GameOverKind::GameClear);
    EXPECT_EQ(scene->gameOver->gameOverKind, system::GameOverKind::GameClear);
    EXPECT_EQ(scene->gameOver->sceneStopCount, system::GameOverClass::GAME_CLEAR_COUNT);
    // The whole trace is compared: a second calculation for either later request would add an
    // entry and fail here.
    EXPECT_THAT(view().trace(), ElementsAre("gameScore.calcStageClearScore(GameClear)"));
    // The end stops the music.
    EXPECT_EQ(top->soundManager->bgmReproduced().index(), sproutfall::util::SeKind::None);
}

TEST_F(BattleContextTest, EachEndlessKillCountsOneOrThirtyWithTheCheatAndPointsAddUp) {
    auto scene = startPlayingBattle(SelectStage::StageEndless);
    scene->endlessStageNowHuntAppearance();
    EXPECT_EQ(scene->endlessStageNowHunt, 1);
    // The flag is switched on between two kills of the same battle, so it is read at each kill: 0
    // + 1 = 1, then 1 + 30 = 31.
    config->cheatKillCount = true;
    scene->endlessStageNowHuntAppearance();
    EXPECT_EQ(scene->endlessStageNowHunt, 31);
    // The cheat is still on here, yet the points are added as given: 10 + 3 = 13.
    scene->endlessStageScoreAppearance(10);
    scene->endlessStageScoreAppearance(3);
    EXPECT_EQ(scene->endlessStageNowScore, 13);
}

TEST_F(BattleContextTest, ACutInFreezesTheBattleUntilItRemovesItself) {
    auto scene = startPlayingBattle(SelectStage::Stage6Scene);
    auto score = std::make_shared<fakes::ProbeGameScore>(&view(), "gameScore");
    scene->gameScore = score;
    // The bullet leaves a move in the trace on a running frame. Without something like it, an
    // empty trace would say little about the freeze.
    scene->createBullet(std::make_shared<fakes::ProbeBullet>(&view(), "bullet"));
    scene->enemyCutinAnime(enemy::EnemyClassKind::Pumpkin);
    EXPECT_TRUE(scene->cutinAnimeScene);
    // Drops whatever the set-up and the start of the cut-in wrote, so the empty trace below speaks
    // for the 75 frames alone.
    view().clear();
    frames(75);
    EXPECT_TRUE(view().trace().empty()) << "nothing of the battle moved while it ran";
    EXPECT_TRUE(scene->cutinAnimeScene);
    // Frame 76 clears the flag but is still frozen for the rest: the bullet has not moved and the
    // score has had no update. Both resume on frame 77, so the change shows one frame later.
    frames(1);
    // The cut-in's last frame: it ends itself, and nothing else of the battle moved.
    EXPECT_THAT(view().trace(), ElementsAre("removeCutinAnime([object CutinAnime])"));
    EXPECT_FALSE(scene->cutinAnimeScene);
    EXPECT_EQ(score->updates, 0);
    frames(1);
    EXPECT_THAT(view().trace(), ::testing::Contains("bullet.move"));
    EXPECT_EQ(score->updates, 1);
}

TEST_F(BattleContextTest, TheScreenshotOfTheViewBecomesThePictureToShare) {
    auto scene = startPlayingBattle(SelectStage::Stage10Scene);
    scene->captureScreenshot();
    // The picture handed to the share manager must be the one the view produced, and the trace
    // shows a single capture.
    EXPECT_EQ(scene->shareManager->image, view().screenshot);
    EXPECT_THAT(view().trace(), ElementsAre("captureScreenshot"));
}

}  // namespace
