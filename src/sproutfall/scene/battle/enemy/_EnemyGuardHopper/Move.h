#pragma once
// A hop of 30 frames at full speed: up from 8 above the ground, its walking sections moving on to
// the loop at the 4th count once the guard is down and to the landing at the 26th; a side wall's
// bounce mirrors the rest of it. It is set on the ground at the end.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

class Move : public AiState {
public:
    explicit Move(EnemyGuardHopper& owner);
    void execute(EnemyGuardHopper& owner) override;

    int32_t count = 0;
    double basicVX;
    double basicVY;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
