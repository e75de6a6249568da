#pragma once
// A stand of 45 updates before the next attack, in the pose the last one left.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class Wait : public AiState {
public:
    explicit Wait(EnemyOnion& owner);
    void execute(EnemyOnion& owner) override;

    int32_t count = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
