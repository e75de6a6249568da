#pragma once
// A manual onion's walk of 60 updates along its course: the speed ramps up by 0.2 a step at its
// start and down at its end, and a side wall's bounce mirrors the rest of it; then it attacks.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class Move : public AiState {
public:
    explicit Move(EnemyOnion& owner);
    void execute(EnemyOnion& owner) override;

    int32_t count = 0;
    double rampSpeed = 0;
    // The walking velocity the ramp scales.
    double bx;
    double by;
    // The ramp rises while the count is at most up and falls once it is past down.
    double up;
    double down;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
