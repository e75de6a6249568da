/*
 * Runs the logic side of the credits: it puts up the credits view, then waits for input and
 * returns to the options. The handler table ties run to the Run event and viewInput to the view's
 * input. The options scene is made by its registered name, so this code needs no include of its
 * class.
 */
#include "sproutfall/scene/credits/CreditsScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/credits/CreditsSceneInput.h"

namespace sproutfall::scene::credits {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(CreditsScene, context::LogicScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &CreditsScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         CreditsSceneInput::type(), &CreditsScene::viewInput))

void CreditsScene::run() {
    viewSceneOrder = std::dynamic_pointer_cast<CreditsViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::Credits)));
    // The cast also gives null when the view made for this kind does not implement
    // CreditsViewOrder.
    if (!viewSceneOrder) throw std::runtime_error("クレジットのビューがありません");
}

// The value is ignored because BackScene is the only input; a second one would need a switch here.
void CreditsScene::viewInput(const lattix::util::EnumValue&) { backScene(); }

void CreditsScene::backScene() {
    logic->changeState(SceneRegistry::instance().makeScene(GAME_OPTION_SCENE), LATTIX_POS);
}

}  // namespace sproutfall::scene::credits
