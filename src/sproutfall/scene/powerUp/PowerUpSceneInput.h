#pragma once
// The inputs of the power-up screen: back, a redraw of a tab, and the purchases the player
// confirmed.
#include <cstdint>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::powerUp {

struct PowerUpSceneInput {
    LATTIX_ENUM(ChangeStageSelectSceneButton, ViewUpdate, ConfirmPlacing, RaisePlayerPenetration, RaisePlayerTargetting,
                RaisePlayerGrenade, EnableGrenade, RaiseVillagerRange, RaiseVillagerTrigger, RaiseVillagerPower);
    // Draw that tab (a PowerUpTabSelect) from the upgrade state as it now is.
    static lattix::util::EnumValue viewUpdate(const lattix::util::EnumValue& tab) {
        return type().value(ViewUpdate, {tab});
    }
    // Place a villager on post 0 to 3.
    static lattix::util::EnumValue confirmPlacing(int32_t slot) { return type().value(ConfirmPlacing, {slot}); }
};

}  // namespace sproutfall::scene::powerUp
