#pragma once
// It falls in from 550 above its landing point, ever faster, and lands still when its height
// reaches the ground.
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyGuardHopper& owner);
    void execute(EnemyGuardHopper& owner) override;

    AppearanceFall fall;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
