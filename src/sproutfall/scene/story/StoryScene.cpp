/*
 * Shows the story's view and, on the one input it accepts, hands over to the tutorial battle. The
 * table below binds run to the gear's run phase and viewInput to the view's inputs. The next scene
 * comes from a replaceable static maker, so the way out can be swapped without touching the scene.
 */
#include "sproutfall/scene/story/StoryScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/scene/story/StorySceneInput.h"

namespace sproutfall::scene::story {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(StoryScene, context::LogicScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &StoryScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         StorySceneInput::type(), &StoryScene::viewInput))

namespace {

std::shared_ptr<context::LogicScene> tutorialBattle() {
    return stageSelect::StageSelectScene::battleReadyScene(
        stageSelect::SelectStage::of(stageSelect::SelectStage::StageTutorial));
}

}  // namespace

// Only the function is stored at start-up; the battle scene itself is made when viewInput calls
// it.
StoryScene::SceneMaker StoryScene::tutorialBattleReadyScene = tutorialBattle;

void StoryScene::restoreDefaultScenes() { tutorialBattleReadyScene = tutorialBattle; }

void StoryScene::run() {
    viewSceneOrder = std::dynamic_pointer_cast<StoryViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::Story)));
    if (!viewSceneOrder) throw std::runtime_error("ストーリーのビューがありません");
}

// The input's value is not looked at, since StorySceneInput has a single one; a second input would
// need a switch here.
void StoryScene::viewInput(const lattix::util::EnumValue&) {
    logic->changeState(tutorialBattleReadyScene(), LATTIX_POS);
}

}  // namespace sproutfall::scene::story
