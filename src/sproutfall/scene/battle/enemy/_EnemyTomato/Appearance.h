#pragma once
// The tomato falls in from 550 above its landing point, ever faster, and lands when its height
// reaches the ground.
#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyTomato& owner);
    void execute(EnemyTomato& owner) override;

    // The fall's speed grows by this factor each update.
    double acceleration;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
