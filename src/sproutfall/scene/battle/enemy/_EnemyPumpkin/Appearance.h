#pragma once
// The pumpkin falls in from 550 above its landing point, ever faster, and lands when its height
// reaches the ground.
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyPumpkin& owner);
    void execute(EnemyPumpkin& owner) override;

    AppearanceFall fall;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
