// The battle clock, the stage score fixed at the first end request, the caption bonuses and the
// endless points, in a battle on the fake runtime; and the end latch that stops the music and
// closes the aim once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/gameResult/GameOverScene.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

using namespace sproutfall::scene::battle;
using effect::ComboEffectKind;
using enemy::EnemyClassKind;
using system::GameOverKind;

namespace {

// Adds nothing to the battle fixture; TEST_F takes the suite's name from the class, so these tests
// need one of their own.
class GameScoreTest : public fakes::BattleFixture {};

TEST_F(GameScoreTest, TheClockCountsWholeSecondsAndStopsAt999) {
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    system::GameScore& score = *scene->gameScore;
    // Thirty updates make a second: 29 leave the count at 0 and the next one turns it to 1.
    for (int i = 0; i < 29; ++i) score.update();
    EXPECT_EQ(score.playCount, 0);
    score.update();
    EXPECT_EQ(score.playCount, 1);

    // Jumps to one frame below the limit instead of running 999 seconds. Only the frame counter is
    // set, yet the seconds go from 1 to 999 in one update, so they are worked out from the frames
    // and not counted up separately. The limit is 999 * 30 = 29970.
    score.playCountFrame = system::GameScore::COUNTER_STOP - 1;
    score.update();
    EXPECT_EQ(std::tie(score.playCountFrame, score.playCount), std::make_tuple(29970, 999));
    // At the limit an update changes neither counter.
    score.update();
    EXPECT_EQ(std::tie(score.playCountFrame, score.playCount), std::make_tuple(29970, 999));
}

TEST_F(GameScoreTest, TheStageScoreFollowsThePositionTheTargetTimeAndTheOutcome) {
    struct Case {
        SelectStage::Index stage;
        GameOverKind::Index kind;
        int32_t seconds;
        int32_t stageScore, playScore;
        bool inTime;
    };
    // A defeat earns stageScore * seconds / (1.25 * target), up to the whole. For stage 5 that is
    // 41 / 102.5 = 0.4 of 140, so 56; for stage 2, 77 / 77.5 of 110 is about 109.3, kept as 109,
    // while 78 passes 77.5 and earns all 110. A clear leaves playScore at 0. Being in time raises
    // stageScore only for a clear: the defeat at 41 seconds is in time and still scores 140, not
    // 160. Stage 1 is in time too, but its score stays 100.
    const Case cases[] = {
        // Stage 5, target 82: a clear 12 seconds inside earns the time bonus, a defeat a share.
        {SelectStage::Stage5Scene, GameOverKind::GameClear, 70, 160, 0, true},
        {SelectStage::Stage5Scene, GameOverKind::GameOver, 41, 140, 56, true},
        // Stage 2, target 62: the bonus needs 3 seconds in hand.
        {SelectStage::Stage2Scene, GameOverKind::GameClear, 59, 115, 0, true},
        {SelectStage::Stage2Scene, GameOverKind::GameClear, 60, 110, 0, false},
        // A defeat at 1.25 times the target or later earns the whole score.
        {SelectStage::Stage2Scene, GameOverKind::GameOver, 78, 110, 110, false},
        {SelectStage::Stage2Scene, GameOverKind::GameOver, 77, 110, 109, false},
        {SelectStage::Stage20Scene, GameOverKind::GameClear, 10, 385, 0, true},
        {SelectStage::Stage20Scene, GameOverKind::GameClear, 200, 290, 0, false},
        {SelectStage::ExStage1Scene, GameOverKind::GameClear, 10, 400, 0, true},
        {SelectStage::ExStage1Scene, GameOverKind::GameClear, 100, 300, 0, false},
        {SelectStage::ExStage5Scene, GameOverKind::GameOver, 200, 340, 340, false},
        {SelectStage::Stage1Scene, GameOverKind::GameClear, 10, 100, 0, true},
        // No target: the whole score once a second has been played, nothing before.
        {SelectStage::StageEndless, GameOverKind::GameOver, 1, 100, 100, false},
        {SelectStage::StageEndless2, GameOverKind::GameOver, 0, 100, 0, false},
    };
    for (const auto& c : cases) {
        // A fresh battle for each row, because the first end request fixes the scores and a second
        // one would be ignored.
        auto scene = startPlayingBattle(c.stage);
        // Set directly and followed at once by the request, with no frame in between: the next
        // update would work the seconds out again from the frame counter and overwrite this value.
        scene->gameScore->playCount = c.seconds;
        scene->callGameOver(c.kind);
        const system::GameScore& score = *scene->gameScore;
        const std::string what = SelectStage::of(c.stage).name() + " " + GameOverKind::of(c.kind).name() + " at " +
                                 std::to_string(c.seconds);
        EXPECT_EQ(score.stageScore, c.stageScore) << what;
        EXPECT_EQ(score.playScore, c.playScore) << what;
        EXPECT_EQ(score.playCountNorm, c.inTime) << what;
    }
}

TEST_F(GameScoreTest, ScoresAreFixedAtTheFirstRequestWhileTheClockRunsOnThroughTheCountdown) {
    auto scene = startPlayingBattle(SelectStage::Stage5Scene);
    // Both counters are set to agree, 1240 frames being 41 whole seconds and 10 frames, since the
    // request reads the seconds before any update could refresh them.
    scene->gameScore->playCountFrame = 41 * 30 + 10;
    scene->gameScore->playCount = 41;
    scene->callGameOver(GameOverKind::GameOver);
    EXPECT_EQ(scene->gameScore->normPlayCount, 82);
    frames(10);
    // A later request with the other outcome must change neither the kind nor the scores.
    scene->callGameOver(GameOverKind::GameClear);
    EXPECT_EQ(scene->gameOver->gameOverKind, GameOverKind::GameOver);
    EXPECT_EQ(std::tie(scene->gameScore->stageScore, scene->gameScore->playScore), std::make_tuple(140, 56));
    // The clock reaches 1260 frames, or 42 seconds, 20 frames after the request, so the time
    // handed to the result differs from the 41 seconds the scores were worked out from.
    frames(20);

    // The cast gives null unless the battle has already handed over to the result scene, so this
    // also checks that the countdown is over after 30 frames.
    auto result = std::dynamic_pointer_cast<sproutfall::scene::gameResult::GameOverScene>(top->logic->currentScene());
    ASSERT_TRUE(result);
    // 29 full frames of the countdown took the clock past 42 seconds.
    EXPECT_EQ(std::tie(result->playCount, result->stageScore, result->playScore), std::make_tuple(42, 140, 56));
}

TEST_F(GameScoreTest, CaptionBonusesAddUpAndDigitsOrTheComboWordAreRefused) {
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    system::GameScore& score = *scene->gameScore;
    const std::pair<ComboEffectKind::Index, int32_t> bonuses[] = {
        {ComboEffectKind::NiceKill, 10},     {ComboEffectKind::GreatKill, 25}, {ComboEffectKind::UltraKill, 50},
        {ComboEffectKind::Countercharge, 8}, {ComboEffectKind::Once, 3},       {ComboEffectKind::Bonus, 50},
    };
    for (const auto& [kind, points] : bonuses) {
        const int32_t before = score.bonusScore;
        score.calcBonusScore(kind);
        EXPECT_EQ(score.bonusScore - before, points) << ComboEffectKind::of(kind).name();
    }
    for (auto kind : {ComboEffectKind::Number, ComboEffectKind::NumberCombo}) {
        // Caught by hand because the message is compared too: a fixed text followed by the name of
        // the refused kind.
        try {
            score.calcBonusScore(kind);
            ADD_FAILURE() << "no error for " << ComboEffectKind::of(kind).name();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "ここにくるはずのないenum" + ComboEffectKind::of(kind).name());
        }
    }
    // 10 + 25 + 50 + 8 + 3 + 50 = 146, so the two refused kinds added nothing before they threw.
    EXPECT_EQ(score.bonusScore, 146);
}

TEST_F(GameScoreTest, EndlessPointsByKindAndNoneForAKindThatIsNeverCounted) {
    auto scene = startPlayingBattle(SelectStage::StageEndless);
    const system::GameScore& score = *scene->gameScore;
    const std::pair<EnemyClassKind::Index, int32_t> points[] = {
        {EnemyClassKind::Tomato, 1}, {EnemyClassKind::Pumpkin, 2},  {EnemyClassKind::Pepper, 3},
        {EnemyClassKind::Onion, 3},  {EnemyClassKind::MiniBean, 1}, {EnemyClassKind::Nasu, 10},
        {EnemyClassKind::Bamboo, 1},
    };
    for (const auto& [kind, value] : points)
        EXPECT_EQ(score.getEndlessEnemyScore(kind), value) << EnemyClassKind::of(kind).name();
    // These kinds throw instead of giving 0, so a caller must not ask for their points.
    for (auto kind : {EnemyClassKind::Bean, EnemyClassKind::Romanesca, EnemyClassKind::Paprika})
        EXPECT_THROW(score.getEndlessEnemyScore(kind), std::runtime_error) << EnemyClassKind::of(kind).name();
}

TEST_F(GameScoreTest, TheEndLatchHoldsTheFirstOutcomeStopsTheMusicAndClosesTheAimOnce) {
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    // The probe writes its calls to the view's trace. It has to be in place before the first
    // request, which is the one that closes the aim.
    auto aim = std::make_shared<fakes::ProbeLineOfFire>(&view(), "lineOfFire");
    scene->lineOfFire = aim;
    // Makes sure that music is playing, or the None expected after the request would prove
    // nothing.
    ASSERT_EQ(top->soundManager->bgmReproduced().index(), sproutfall::util::SeKind::BgmBattle);
    system::GameOverClass& latch = *scene->gameOver;
    EXPECT_FALSE(latch.isGameEnd());

    latch.gameClearRequest();
    EXPECT_EQ(std::tie(latch.gameOverKind, latch.sceneStopCount), std::make_tuple(GameOverKind::GameClear, 90));
    EXPECT_EQ(top->soundManager->bgmReproduced().index(), sproutfall::util::SeKind::None);
    // Neither the other outcome nor a repeat of the same one may change the kind or start the
    // count again.
    latch.gameOverRequest();
    latch.gameClearRequest();
    EXPECT_EQ(std::tie(latch.gameOverKind, latch.sceneStopCount), std::make_tuple(GameOverKind::GameClear, 90));
    // Three requests, one reloadStart.
    EXPECT_THAT(view().trace(), ::testing::ElementsAre("lineOfFire.reloadStart"));

    // The count of 90 ends on the 90th update: 89 calls answer false and the next answers true.
    for (int i = 0; i < 89; ++i) EXPECT_FALSE(latch.update()) << i;
    EXPECT_TRUE(latch.update());
}

}  // namespace
