#pragma once
// A walk of 60 to 119 updates (120 for a manual tomato): the speed ramps up by 0.2 a step at its
// start and down at its end, and a side wall's bounce mirrors the rest of it.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class Move : public AiState {
public:
    explicit Move(EnemyTomato& owner);
    void execute(EnemyTomato& owner) override;

    int32_t count = 0;
    double rampSpeed = 0;
    // The walking velocity the ramp scales.
    double vx;
    double vy;
    int32_t length;
    // The ramp rises while the count is at most up and falls once it is past down.
    double up;
    double down;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
