/*
 * Runs the logic side of the end card. On run it switches to the card's view, has it pick a card
 * for the stage and starts the card's sound. The view later reports a tap to viewInput, which
 * stops that sound and moves on to the stage select.
 */
#include "sproutfall/scene/endCard/EndCardScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/endCard/EndCardSceneInput.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::endCard {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;
using util::SeKind;

LATTIX_GEAR_META_TABLE(EndCardScene, context::LogicScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &EndCardScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         EndCardSceneInput::type(), &EndCardScene::viewInput))

EndCardScene::EndCardScene(lattix::util::EnumValue stage) : selectStage(std::move(stage)) {}

void EndCardScene::run() {
    viewSceneOrder = std::dynamic_pointer_cast<EndCardSceneViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::EndCard)));
    // The cast gives null when the view lacks EndCardSceneViewOrder; throwing here keeps the next
    // line from calling through null.
    if (!viewSceneOrder) throw std::runtime_error("エンドカードのビューがありません");
    viewSceneOrder->changeMC(selectStage);
    // viewInput uses this pointer unchecked, so run must come first.
    soundManager = gear.absorb<util::SoundManager>(LATTIX_POS);
    soundManager->reset();
    soundManager->seRequest(SeKind::of(SeKind::EndCard));
}

void EndCardScene::viewInput(const lattix::util::EnumValue&) {
    // The card's sound is stopped by its kind, so it does not play on into the next scene.
    soundManager->seStop(SeKind::of(SeKind::EndCard));
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    soundManager->reset();
    logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
}

}  // namespace sproutfall::scene::endCard
