#pragma once
// One purchase on the power-up screen; SetVillager names the post it places a villager on.
#include <cstdint>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::powerUp::data {

struct PowerUpRequest {
    LATTIX_ENUM(PlayerPenetration, PlayerTargetting, PlayerGranade, EnableGranade, VillagerRange, VillagerTrigger,
                VillagerPower, SetVillager);
    // `of` makes the values without parameters (every one but SetVillager).
    static lattix::util::EnumValue setVillager(int32_t slot);
};

}  // namespace sproutfall::scene::powerUp::data
