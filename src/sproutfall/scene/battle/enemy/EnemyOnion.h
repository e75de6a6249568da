#pragma once
// The walking enemy the onion, which fires arcing shots. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyOnion : public Enemy {
public:
    explicit EnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) { kind = EnemyClassKind::Onion; }
};

}  // namespace sproutfall::scene::battle::enemy
