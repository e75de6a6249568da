/*
 * Turns a won battle into saved progress and then waits for the player to leave or share. The
 * constructor puts up the overlay from the battle's numbers, run() does the one-time recording and
 * paying, update() steps the overlay, and viewInput() answers its buttons. The status and the
 * payment both go into the save data shared through globalStatus and are written by a single save.
 * The managers arrive as absorbed fields, so the constructor works with the view alone.
 */
#include "sproutfall/scene/gameResult/GameClearScene.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageInfo.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/endCard/EndCardScene.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameResultShare.h"
#include "sproutfall/scene/gameResult/GameResultTweet.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::gameResult {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using mission::StageClearStatus;
using stageSelect::SelectStage;
using util::SeKind;

// Two handlers listen to ViewInput and are told apart by their enum type. The battle view stays in
// use under the overlay, so its own inputs are taken by the empty mouseInput, while the overlay's
// buttons reach viewInput.
LATTIX_GEAR_META_TABLE(GameClearScene, context::LogicScene, M::absorb("globalStatus", &GameClearScene::globalStatus),
                       M::absorb("soundManager", &GameClearScene::soundManager),
                       M::absorb("saveDataManager", &GameClearScene::saveDataManager),
                       M::absorb("shareManager", &GameClearScene::shareManager),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &GameClearScene::run),
                       M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update),
                                  &GameClearScene::update),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         GameClearSceneInput::type(), &GameClearScene::viewInput),
                       M::redTapeHandler("mouseInput",
                                         LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         battle::BattleSceneInput::type(), &GameClearScene::mouseInput))

GameClearScene::GameClearScene(std::shared_ptr<GameClearViewOrder> view, int32_t playCount_, int32_t stageScore,
                               int32_t bonus, bool playCountNorm, lattix::util::EnumValue stage,
                               int32_t endlessStageNowHunt_)
    : viewSceneOrder(std::move(view)),
      playCount(playCount_),
      selectStage(std::move(stage)),
      totalScore(int32_t(uint32_t(stageScore) + uint32_t(bonus))),
      endlessStageNowHunt(endlessStageNowHunt_) {
    // Shown while the battle is still the current scene.
    viewSceneOrder->displayGameClear(playCount, stageScore, bonus, playCountNorm);
}

void GameClearScene::run() {
    // The share text is set at the start, so it is ready before the share button can be answered.
    // The kills matter for an endless stage only; for other stages gameClear ignores them.
    shareManager->setMessage(GameResultTweet::gameClear(selectStage, endlessStageNowHunt));
    auto& stageInfo = *globalStatus->saveData->stageInfo;
    // An endless stage gets one fixed status, however the run went. Other stages get a status
    // worked out from playCount.
    if (mission::SelectStageUtil::isEndless(selectStage))
        stageInfo.setStageClear(selectStage, StageClearStatus::of(StageClearStatus::EndlessPlayed));
    else
        stageInfo.setStageClear(selectStage, StageClearStatus::cleared(playCount));
    // The constructor adds stage score and bonus as unsigned numbers, so that a sum past the
    // 32-bit range wraps instead of being undefined: 1200 and 300 pay 1500, but 2147483647 and 1
    // would give -2147483648.
    globalStatus->saveData->villageStatus->addLiter(totalScore);
    // Comes after both the status and the payment, so that one write holds the two together. Saved
    // any earlier, the payment would be missing from it.
    saveDataManager->save(*globalStatus->saveData);
    soundManager->seRequest(SeKind::of(SeKind::WinLogo));
}

void GameClearScene::update() { viewSceneOrder->updateGameClear(); }

void GameClearScene::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case GameClearSceneInput::ChangeStageSelectSceneButton: {
            // The overlay is taken off while this scene still holds the view, before the change of
            // scene below.
            viewSceneOrder->removeGameClear();
            soundManager->seRequest(SeKind::of(SeKind::Button01));
            // GameResultShare keeps a picture it already finds, so one left here could be shared
            // as the picture of a later battle.
            shareManager->clear();
            std::shared_ptr<context::LogicScene> next;
            // Stage 20 alone goes to the end card, which is told the stage. All other stages, the
            // endless ones included, go back to the stage select.
            if (SelectStage::indexOf(selectStage) == SelectStage::Stage20Scene)
                next = std::make_shared<endCard::EndCardScene>(selectStage);
            else
                next = std::make_shared<stageSelect::StageSelectScene>();
            logic->changeState(next, LATTIX_POS);
            break;
        }
        case GameClearSceneInput::TweetButton:
            // The screenshot is passed as a function and not as a picture, so it is taken only if
            // none is kept yet. The function is called before tweet returns, so capturing this is
            // enough.
            GameResultShare::tweet(*soundManager, *shareManager,
                                   [this] { return viewSceneOrder->captureScreenshot(); });
            break;
    }
}

}  // namespace sproutfall::scene::gameResult
