// The result overlays of the normal battle's view, which the clear, the defeat and the end of an
// endless run show over the battle, and the inputs of their buttons.
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"

#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"

namespace sproutfall::scene::battle {

namespace {
// Each result's OK button leads back to the stage select; its share button shares the result.
template <typename Input>
lattix::util::EnumValue ok() {
    return Input::of(Input::ChangeStageSelectSceneButton);
}
template <typename Input>
lattix::util::EnumValue share() {
    return Input::of(Input::TweetButton);
}
}  // namespace

std::function<void()> BattleSceneClipweaveView::button(void (BattleSceneClipweaveView::*clicked)()) {
    std::weak_ptr<BattleSceneClipweaveView> self = sharedAs<BattleSceneClipweaveView>();
    return [self, clicked] {
        if (auto s = self.lock()) ((*s).*clicked)();
    };
}

template <typename Overlay, typename... Values>
void BattleSceneClipweaveView::showResult(std::shared_ptr<Overlay>& shown, void (BattleSceneClipweaveView::*ok)(),
                                          void (BattleSceneClipweaveView::*share)(), const Values&... values) {
    shell.showOverlay(shown, std::make_shared<Overlay>(shell.uiLayer, values..., button(ok), button(share)));
}

void BattleSceneClipweaveView::displayEndlessGameEnd(int32_t endlessStageNowScore, int32_t endlessStageNowHunt,
                                                     int32_t bonusScore) {
    showResult(endlessGameEnd, &BattleSceneClipweaveView::endlessResultOkButtonClick,
               &BattleSceneClipweaveView::endlessResultTweetButtonClick, endlessStageNowScore, endlessStageNowHunt,
               bonusScore);
}

void BattleSceneClipweaveView::updateEndlessGameEnd() { shell.stepOverlay(endlessGameEnd); }

void BattleSceneClipweaveView::removeEndlessGameEnd() { shell.removeOverlay(endlessGameEnd); }

// The defeat shows neither the play count, nor the stage score, nor whether the target was met.
void BattleSceneClipweaveView::displayGameOver(int32_t, int32_t, int32_t playScore, int32_t bonusScore, bool,
                                               const std::string& hint) {
    showResult(gameResultLose, &BattleSceneClipweaveView::gameOverOkButtonClick,
               &BattleSceneClipweaveView::gameOverTweetButtonClick, playScore, bonusScore, hint);
}

void BattleSceneClipweaveView::updateGameOver() { shell.stepOverlay(gameResultLose); }

void BattleSceneClipweaveView::removeGameOver() { shell.removeOverlay(gameResultLose); }

// The play count is the clear time; the stage score the clear score.
void BattleSceneClipweaveView::displayGameClear(int32_t playCount, int32_t stageScore, int32_t bonusScore,
                                                bool playCountNorm) {
    showResult(gameResultWin, &BattleSceneClipweaveView::gameClearOkButtonClick,
               &BattleSceneClipweaveView::gameClearTweetButtonClick, playCount, stageScore, bonusScore, playCountNorm);
}

void BattleSceneClipweaveView::updateGameClear() { shell.stepOverlay(gameResultWin); }

void BattleSceneClipweaveView::removeGameClear() { shell.removeOverlay(gameResultWin); }

void BattleSceneClipweaveView::endlessResultOkButtonClick() { shell.raise(ok<gameResult::EndlessGameEndSceneInput>()); }

void BattleSceneClipweaveView::endlessResultTweetButtonClick() {
    shell.raise(share<gameResult::EndlessGameEndSceneInput>());
}

void BattleSceneClipweaveView::gameOverOkButtonClick() { shell.raise(ok<gameResult::GameOverSceneInput>()); }

void BattleSceneClipweaveView::gameOverTweetButtonClick() { shell.raise(share<gameResult::GameOverSceneInput>()); }

void BattleSceneClipweaveView::gameClearOkButtonClick() { shell.raise(ok<gameResult::GameClearSceneInput>()); }

void BattleSceneClipweaveView::gameClearTweetButtonClick() { shell.raise(share<gameResult::GameClearSceneInput>()); }

}  // namespace sproutfall::scene::battle
