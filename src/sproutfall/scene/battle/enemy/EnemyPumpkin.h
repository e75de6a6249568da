#pragma once
// The walking enemy the pumpkin. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPumpkin : public Enemy {
public:
    explicit EnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {
        kind = EnemyClassKind::Pumpkin;
    }
};

}  // namespace sproutfall::scene::battle::enemy
