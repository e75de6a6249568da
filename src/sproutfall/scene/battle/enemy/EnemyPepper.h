#pragma once
// The walking enemy the pepper. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPepper : public Enemy {
public:
    explicit EnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) { kind = EnemyClassKind::Pepper; }
};

}  // namespace sproutfall::scene::battle::enemy
