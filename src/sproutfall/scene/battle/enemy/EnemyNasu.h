#pragma once
// The walking enemy the bonus eggplant that crosses the field. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyNasu : public Enemy {
public:
    explicit EnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) { kind = EnemyClassKind::Nasu; }
};

}  // namespace sproutfall::scene::battle::enemy
