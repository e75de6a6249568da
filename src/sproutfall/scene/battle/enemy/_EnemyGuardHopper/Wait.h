#pragma once
// A wait of 30 frames on the ground, its section moving on at the 25th, before the next turn.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

class Wait : public AiState {
public:
    explicit Wait(EnemyGuardHopper& owner);
    void execute(EnemyGuardHopper& owner) override;

    int32_t count = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
