/*
 * Closes the tutorial in two stages. The constructor shows the overlay and run() deals with the
 * sound, but progress is touched only in viewInput(), once the player presses OK. If the game is
 * closed before that, this scene has recorded nothing.
 */
#include "sproutfall/scene/gameResult/TutorialEndScene.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageInfo.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/gameResult/TutorialEndSceneInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::gameResult {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using mission::StageClearStatus;
using stageSelect::SelectStage;
using util::SeKind;

// No share manager is absorbed, as the overlay has no share button. The tutorial view's own inputs
// go to the empty mouseInput.
LATTIX_GEAR_META_TABLE(
    TutorialEndScene, context::LogicScene, M::absorb("globalStatus", &TutorialEndScene::globalStatus),
    M::absorb("soundManager", &TutorialEndScene::soundManager),
    M::absorb("saveDataManager", &TutorialEndScene::saveDataManager),
    M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &TutorialEndScene::run),
    M::handler("update", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::Update), &TutorialEndScene::update),
    M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      TutorialEndSceneInput::type(), &TutorialEndScene::viewInput),
    M::redTapeHandler("mouseInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                      battle::BattleSceneInput::type(), &TutorialEndScene::mouseInput))

TutorialEndScene::TutorialEndScene(std::shared_ptr<TutorialEndViewOrder> view) : viewSceneOrder(std::move(view)) {
    // Shown during construction, so the overlay is already up when run() and update() are called.
    viewSceneOrder->displayTutorialEnd();
}

void TutorialEndScene::run() {
    // The music is stopped before the jingle is requested, so that the two do not play over each
    // other.
    soundManager->bgmStop();
    soundManager->seRequest(SeKind::of(SeKind::WinLogo));
}

void TutorialEndScene::update() { viewSceneOrder->updateTutorialEnd(); }

// The input's value is not looked at, because the enum has a single one, the OK button. A second
// button would need a switch here, or it would end the tutorial too.
void TutorialEndScene::viewInput(const lattix::util::EnumValue&) {
    viewSceneOrder->removeTutorialEnd();
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    // Set before the save below, so that the write includes it. The stage is named directly, since
    // this scene is given none.
    globalStatus->saveData->stageInfo->setStageClear(SelectStage::of(SelectStage::StageTutorial),
                                                     StageClearStatus::of(StageClearStatus::TutorialDone));
    saveDataManager->save(*globalStatus->saveData);
    // Comes last, when the progress is already saved, so the stage select starts from save data
    // that has the tutorial marked as done.
    logic->changeState(std::make_shared<stageSelect::StageSelectScene>(), LATTIX_POS);
}

}  // namespace sproutfall::scene::gameResult
