#pragma once
// The two tabs of the power-up screen: the player's upgrades and the villagers'.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::powerUp {

struct PowerUpTabSelect {
    LATTIX_ENUM(PowerUpPlayer, PowerUpVillager);
};

}  // namespace sproutfall::scene::powerUp
