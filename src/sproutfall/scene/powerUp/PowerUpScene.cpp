/*
 * Runs the upgrade screen, where the player's taps become purchases on the village status held in
 * the save. run() gets the view and draws the first tab; after that, each raise, unlock and
 * villager placement is turned into a PowerUpRequest and goes through purchase(), which checks,
 * applies and stores it. purchase() orders no redraw: the screen is drawn again when a ViewUpdate
 * input arrives with the tab to show.
 */
#include "sproutfall/scene/powerUp/PowerUpScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/powerUp/PowerUpSceneInput.h"
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"

namespace sproutfall::scene::powerUp {

using context::LogicSceneDispatcherKind;
using data::PowerUpRequest;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using Input = PowerUpSceneInput;

LATTIX_GEAR_META_TABLE(PowerUpScene, context::LogicScene, M::absorb("globalStatus", &PowerUpScene::globalStatus),
                       M::absorb("saveDataManager", &PowerUpScene::saveDataManager),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &PowerUpScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         Input::type(), &PowerUpScene::viewInput))

void PowerUpScene::run() {
    viewSceneOrder = std::dynamic_pointer_cast<PowerUpViewOrder>(
        changeViewScene(context::ViewSceneKind::of(context::ViewSceneKind::PowerUp)));
    // The cast gives null for a view of another type; stopping here keeps every later order from
    // meeting a null pointer.
    if (!viewSceneOrder) throw std::runtime_error("強化のビューがありません");
    // The scene keeps no tab of its own, so it opens on the player's tab each time it runs.
    viewSceneOrder->updateByVillageStatus(*globalStatus->saveData->villageStatus,
                                          PowerUpTabSelect::of(PowerUpTabSelect::PowerUpPlayer));
}

void PowerUpScene::viewInput(const EnumValue& input) {
    switch (input.index()) {
        case Input::ChangeStageSelectSceneButton: changeStageSelectSceneButton(); break;
        case Input::ViewUpdate:
            // Parameter 0 is the tab to draw, so the sender decides whether the redraw stays on
            // the current one.
            viewSceneOrder->updateByVillageStatus(*globalStatus->saveData->villageStatus, input.param(0).asEnum());
            break;
        // The number travels inside the request as its parameter 0 and is read back in purchase(),
        // so the check sees which placement is meant.
        case Input::ConfirmPlacing: purchase(PowerUpRequest::setVillager(int32_t(input.param(0).asInt()))); break;
        case Input::RaisePlayerPenetration: purchase(PowerUpRequest::of(PowerUpRequest::PlayerPenetration)); break;
        case Input::RaisePlayerTargetting: purchase(PowerUpRequest::of(PowerUpRequest::PlayerTargetting)); break;
        // The inputs spell Grenade and the requests Granade. Raising the grenade and enabling it
        // are separate requests, each with its own check.
        case Input::RaisePlayerGrenade: purchase(PowerUpRequest::of(PowerUpRequest::PlayerGranade)); break;
        case Input::EnableGrenade: purchase(PowerUpRequest::of(PowerUpRequest::EnableGranade)); break;
        case Input::RaiseVillagerRange: purchase(PowerUpRequest::of(PowerUpRequest::VillagerRange)); break;
        case Input::RaiseVillagerTrigger: purchase(PowerUpRequest::of(PowerUpRequest::VillagerTrigger)); break;
        case Input::RaiseVillagerPower: purchase(PowerUpRequest::of(PowerUpRequest::VillagerPower)); break;
        default: break;
    }
}

void PowerUpScene::changeStageSelectSceneButton() {
    // Nothing needs storing on the way out, as purchase() has already saved each change.
    logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
}

void PowerUpScene::purchase(const EnumValue& request) {
    // A reference to the live record: the raises below alter the very object that is saved at the
    // end.
    auto& village = *globalStatus->saveData->villageStatus;
    // The raises pay and level up without a check of their own: one that the state no longer
    // allows (a second confirmation of a purchase, a replayed input) would take the currency
    // below zero or a level past the top.
    if (!village.checkAvailability(request)) return;
    // Stays false for a request without a case, so such a request writes nothing.
    bool changed = false;
    switch (request.index()) {
        case PowerUpRequest::PlayerPenetration: changed = village.raisePlayerPenetration(); break;
        case PowerUpRequest::PlayerTargetting: changed = village.raisePlayerTargetting(); break;
        case PowerUpRequest::PlayerGranade: changed = village.raisePlayerGrenade(); break;
        case PowerUpRequest::EnableGranade: changed = village.enableGrenade(); break;
        case PowerUpRequest::VillagerRange: changed = village.raiseVillagerRange(); break;
        case PowerUpRequest::VillagerTrigger: changed = village.raiseVillagerTrigger(); break;
        case PowerUpRequest::VillagerPower: changed = village.raiseVillagerPower(); break;
        case PowerUpRequest::SetVillager: changed = village.placeVillager(int32_t(request.param(0).asInt())); break;
        default: break;
    }
    // Storage is written only when the village reports a change. RaiseVillagerPower, for example,
    // becomes VillagerPower, passes the check, and is saved once raiseVillagerPower() returns
    // true.
    if (changed) saveDataManager->save(*globalStatus->saveData);
}

}  // namespace sproutfall::scene::powerUp
