#pragma once
// The bean falls in from 550 above its landing point, ever faster, and lands when its height
// reaches the ground.
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"
#include "sproutfall/scene/battle/enemy/_EnemyBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyBean& owner);
    void execute(EnemyBean& owner) override;

    AppearanceFall fall;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
