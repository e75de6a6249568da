#pragma once
// The onion falls in from 550 above its landing point, ever faster, and lands when its height
// reaches the ground.
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"
#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyOnion& owner);
    void execute(EnemyOnion& owner) override;

    AppearanceFall fall;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
