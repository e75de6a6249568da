#pragma once
// The tomato falls in from 550 above its landing point, ever faster, and lands when its height
// reaches the ground.
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"
#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyTomato& owner);
    void execute(EnemyTomato& owner) override;

    AppearanceFall fall;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
