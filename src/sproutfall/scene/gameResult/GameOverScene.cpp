/*
 * Pays out a lost battle and shows the defeat overlay with a randomly drawn hint. The hint needs
 * the absorbed random generator, which is no constructor argument, so the constructor merely
 * stores the battle's numbers and run() draws, displays, pays and saves in that order. After that
 * update() steps the overlay until viewInput() gets OK and leaves for the stage select.
 */
#include "sproutfall/scene/gameResult/GameOverScene.h"

#include <cmath>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"
#include "sproutfall/scene/gameResult/GameResultShare.h"
#include "sproutfall/scene/gameResult/GameResultTweet.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::gameResult {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using util::SeKind;

// mersenne is absorbed like the managers, as run() draws the hint from it. As in GameClearScene,
// the battle view's inputs end in the empty mouseInput and the overlay's buttons reach viewInput.
LATTIX_GEAR_META_TABLE(
    GameOverScene, context::LogicScene, M::absorb("globalStatus", &GameOverScene::globalStatus),
    M::absorb("soundManager", &GameOverScene::soundManager),
    M::absorb("saveDataManager", &GameOverScene::saveDataManager),
    M::absorb("shareManager", &GameOverScene::shareManager), M::absorb("mersenne", &GameOverScene::mersenne),
    M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &GameOverScene::run),
    M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update), &GameOverScene::update),
    M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      GameOverSceneInput::type(), &GameOverScene::viewInput),
    M::redTapeHandler("mouseInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      battle::BattleSceneInput::type(), &GameOverScene::mouseInput))

const std::array<std::string, GameOverScene::HINT_KIND> GameOverScene::HINTS = {
    "請點擊關卡選擇界面左下角\n的能力強化",
    "火球可以用槍打掉。\n強化貫通以後效果更好。",
    "在能力強化界面入手手榴弾後，\n按住角色向前滑動可施放。危機的時候就用吧。",
    "關卡選擇的右下角是挑戰界面。\n已經完成的項目點擊後可以獲得貨幣！",
    "射中發光的炸弾會引起大爆炸。",
    "重復攻略已經通過的關卡從而獲取貨幣\n用來強化，也是壹種通關的捷徑。",
    "狙擊遠處的敵人時，\n不妨按久壹點等瞄準了再打出去吧。",
    "狙擊距離很近或者體積很大的敵人時，\n就算不把準星縮到最小也可以射中。",
    "用槍無法造成傷害的敵人，\n可以通過間接爆炸給它傷害試試。",
    "爆風を防ぐ敵もいる。\nまずライフルで相手のガードを崩そう。"};

// Keeps the three scores apart because the overlay is given each of them, while run() pays only
// the play score and the bonus. Nothing is shown until run().
GameOverScene::GameOverScene(std::shared_ptr<GameOverViewOrder> view, int32_t playCount_, int32_t stageScore_,
                             int32_t playScore_, int32_t bonusScore_, bool playCountNorm_,
                             lattix::util::EnumValue stage)
    : viewSceneOrder(std::move(view)),
      playCount(playCount_),
      stageScore(stageScore_),
      playScore(playScore_),
      bonusScore(bonusScore_),
      playCountNorm(playCountNorm_),
      selectStage(std::move(stage)) {}

// r = 0 gives row 0, 0.37 gives floor(3.7) = 3 and 0.999 gives 9. A draw of exactly 1 would give
// 10, one past the last hint, so r must stay below 1. HINT_KIND has to match the number of texts
// in HINTS: with fewer texts, the last rows would be empty strings.
int32_t GameOverScene::hintIndex(double r) { return int32_t(std::floor(r * HINT_KIND)); }

void GameOverScene::run() {
    shareManager->setMessage(GameResultTweet::gameOver(selectStage));
    // One draw of the shared sequence, so that a replay shows the same hint.
    const std::string& hint = HINTS[size_t(hintIndex(mersenne->nextReal()))];
    // The overlay goes up here, ahead of the steps update() makes on it. The hint is a reference
    // into the static HINTS table, so it stays valid after run() returns.
    viewSceneOrder->displayGameOver(playCount, stageScore, playScore, bonusScore, playCountNorm, hint);
    // The stage score is shown but not paid: with a stage score of 1000, a play score of 300 and a
    // bonus of 50, the player gets 350. The unsigned sum wraps on overflow, as in GameClearScene.
    globalStatus->saveData->villageStatus->addLiter(int32_t(uint32_t(playScore) + uint32_t(bonusScore)));
    // Has to follow addLiter, or the payment would not be in this write.
    saveDataManager->save(*globalStatus->saveData);
    soundManager->seRequest(SeKind::of(SeKind::LooseLogo));
}

void GameOverScene::update() { viewSceneOrder->updateGameOver(); }

void GameOverScene::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case GameOverSceneInput::ChangeStageSelectSceneButton:
            viewSceneOrder->removeGameOver();
            soundManager->seRequest(SeKind::of(SeKind::Button01));
            // Drops what was kept for sharing, so that the next result does not find this battle's
            // picture and reuse it.
            shareManager->clear();
            // A defeat has one way out whatever the stage, so selectStage plays no part here; it
            // serves the share text alone.
            logic->changeState(std::make_shared<stageSelect::StageSelectScene>(), LATTIX_POS);
            break;
        case GameOverSceneInput::TweetButton:
            // The scene stays as it is after sharing, so the player can share again or press OK.
            GameResultShare::tweet(*soundManager, *shareManager,
                                   [this] { return viewSceneOrder->captureScreenshot(); });
            break;
    }
}

}  // namespace sproutfall::scene::gameResult
