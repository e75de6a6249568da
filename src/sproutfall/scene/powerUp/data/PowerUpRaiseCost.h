#pragma once
// The prices of the upgrades: a raise from level n costs n times its constant.
#include <cstdint>

namespace sproutfall::scene::powerUp::data {

struct PowerUpRaiseCost {
    static constexpr int32_t PLAYER_PENETRATION_COST = 1000;
    static constexpr int32_t PLAYER_TARGETTING_COST = 600;
    static constexpr int32_t PLAYER_GRENADE_COST = 200;
    static constexpr int32_t PLAYER_GRENADE_SET_COST = 100;
    static constexpr int32_t VILLAGER_RANGE_COST = 200;
    static constexpr int32_t VILLAGER_TRIGGER_COST = 300;
    static constexpr int32_t VILLAGER_POWER_COST = 400;
    // Per villager already placed, plus one.
    static constexpr int32_t VILLAGER_SET_COST = 400;
    static constexpr int32_t MAX_LEVEL = 5;
};

}  // namespace sproutfall::scene::powerUp::data
