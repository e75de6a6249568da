#pragma once
// The walking enemy the bean, which splits into three mini beans. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBean : public Enemy {
public:
    explicit EnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) { kind = EnemyClassKind::Bean; }
};

}  // namespace sproutfall::scene::battle::enemy
