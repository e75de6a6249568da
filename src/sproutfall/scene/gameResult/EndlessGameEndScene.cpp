/*
 * Handles the end of an endless run: shows the result, pays out the score and waits for the
 * player's choice. The constructor puts up the display and prepares the total and the share text.
 * run then credits the total and saves it, and update drives the view's animation. viewInput
 * either shares the result or takes the display down and leaves for the next scene.
 */
#include "sproutfall/scene/gameResult/EndlessGameEndScene.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/endCard/EndCardScene.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameResultShare.h"
#include "sproutfall/scene/gameResult/GameResultTweet.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::gameResult {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using stageSelect::SelectStage;
using util::SeKind;

// Two handlers listen to the same ViewInput kind and are told apart by enum type:
// EndlessGameEndSceneInput goes to viewInput, BattleSceneInput to mouseInput.
LATTIX_GEAR_META_TABLE(
    EndlessGameEndScene, context::LogicScene, M::absorb("globalStatus", &EndlessGameEndScene::globalStatus),
    M::absorb("soundManager", &EndlessGameEndScene::soundManager),
    M::absorb("saveDataManager", &EndlessGameEndScene::saveDataManager),
    M::absorb("shareManager", &EndlessGameEndScene::shareManager),
    M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &EndlessGameEndScene::run),
    M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update), &EndlessGameEndScene::update),
    M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      EndlessGameEndSceneInput::type(), &EndlessGameEndScene::viewInput),
    M::redTapeHandler("mouseInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      battle::BattleSceneInput::type(), &EndlessGameEndScene::mouseInput))

EndlessGameEndScene::EndlessGameEndScene(const lattix::util::EnumValue& stage,
                                         std::shared_ptr<EndlessGameEndViewOrder> view, int32_t endlessScore,
                                         int32_t endlessStageNowHunt_, int32_t bonus)
    : viewSceneOrder(std::move(view)),
      endlessStageNowHunt(endlessStageNowHunt_),
      totalScore(int32_t(uint32_t(endlessScore) + uint32_t(bonus))),
      tweet(GameResultTweet::endlessGameEnd(stage, endlessStageNowHunt_)) {
    // Shown while the battle is still the current scene.
    viewSceneOrder->displayEndlessGameEnd(endlessScore, endlessStageNowHunt, bonus);
}

void EndlessGameEndScene::run() {
    soundManager->seRequest(SeKind::of(SeKind::WinLogo));
    shareManager->setMessage(tweet);
    // The total must be added before the save, or the saved data would lack this run's reward.
    // Each call of run adds it again, so it must run once per result.
    globalStatus->saveData->villageStatus->addLiter(totalScore);
    saveDataManager->save(*globalStatus->saveData);
}

void EndlessGameEndScene::update() { viewSceneOrder->updateEndlessGameEnd(); }

void EndlessGameEndScene::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case EndlessGameEndSceneInput::ChangeStageSelectSceneButton: {
            // The result display belongs to a view that was handed in, so it is taken down here
            // explicitly before the scene changes.
            viewSceneOrder->removeEndlessGameEnd();
            soundManager->seRequest(SeKind::of(SeKind::Button01));
            // Drops the message set in run, so that this result's text does not linger in the
            // share manager.
            shareManager->clear();
            std::shared_ptr<context::LogicScene> next;
            // Either endless stage leads to the card of the first.
            if (endlessStageNowHunt >= ENDLESS_STAGE_CLEAR)
                next = std::make_shared<endCard::EndCardScene>(SelectStage::of(SelectStage::StageEndless));
            else
                next = std::make_shared<stageSelect::StageSelectScene>();
            logic->changeState(next, LATTIX_POS);
            break;
        }
        case EndlessGameEndSceneInput::TweetButton:
            // The screenshot is passed as a callable, which leaves the capture to GameResultShare.
            // This branch changes no state, so the result stays up and the player can still leave
            // by the other button.
            GameResultShare::tweet(*soundManager, *shareManager,
                                   [this] { return viewSceneOrder->captureScreenshot(); });
            break;
    }
}

}  // namespace sproutfall::scene::gameResult
