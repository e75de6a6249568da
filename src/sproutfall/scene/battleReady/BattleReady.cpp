/*
 * Drives the hand-over from the loading picture to a battle as a chain of inputs: drawing done
 * starts the feedback's ready step, its completion starts the view's ready step, and that one's
 * completion changes the scene. No step is remembered, so each input acts whenever it arrives and
 * the order rests on the senders. The two scene makers are static and replaceable, shared by every
 * instance.
 */
#include "sproutfall/scene/battleReady/BattleReady.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battleReady {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using stageSelect::SelectStage;

LATTIX_GEAR_META_TABLE(BattleReady, context::LogicScene, M::absorb("feedback", &BattleReady::feedback),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BattleReady::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         BattleReadyInput::type(), &BattleReady::viewInput))

namespace {

std::shared_ptr<context::LogicScene> registeredTutorial() {
    // The name is looked up at the moment of entry, not when the static maker is initialised, so
    // the tutorial scene may register later than this code is set up.
    return SceneRegistry::instance().makeScene(BattleReady::TUTORIAL_SCENE);
}

std::shared_ptr<context::LogicScene> normalBattle(const lattix::util::EnumValue& stage) {
    return std::make_shared<battle::BattleScene>(stage);
}

}  // namespace

BattleReady::SceneMaker BattleReady::tutorialScene = registeredTutorial;
BattleReady::StageSceneMaker BattleReady::battleScene = normalBattle;

// A replaced maker stays in force for all later instances until this puts both defaults back.
void BattleReady::restoreDefaultScenes() {
    tutorialScene = registeredTutorial;
    battleScene = normalBattle;
}

BattleReady::BattleReady(lattix::util::EnumValue selectStage_) : selectStage(std::move(selectStage_)) {}

void BattleReady::run() {
    viewSceneOrder = std::dynamic_pointer_cast<BattleReadyViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::BattleReady)));
    // The cast gives null when the view made for this kind does not implement
    // BattleReadyViewOrder; stopping here keeps the later calls from going through a null pointer.
    if (!viewSceneOrder) throw std::runtime_error("バトル準備のビューがありません");
    viewSceneOrder->initialize(selectStage);
    viewSceneOrder->displayTutorial(0);
}

void BattleReady::viewInput(const lattix::util::EnumValue& input) {
    switch (input.index()) {
        case BattleReadyInput::DrawComplete: feedback->readyBattle(); break;
        case BattleReadyInput::FeedbackReadyComplete: viewSceneOrder->startViewReady(); break;
        // Progress is accepted but moves nothing on; only the completion below leaves the scene.
        case BattleReadyInput::ViewReadyProgress: break;
        case BattleReadyInput::ViewReadyComplete:
            // The tutorial maker takes no argument, while the normal battle needs the chosen stage
            // passed on.
            if (SelectStage::indexOf(selectStage) == SelectStage::StageTutorial)
                logic->changeState(tutorialScene(), LATTIX_POS);
            else
                logic->changeState(battleScene(selectStage), LATTIX_POS);
            break;
    }
}

}  // namespace sproutfall::scene::battleReady
