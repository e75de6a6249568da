#pragma once
// The walking enemy the tomato. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyTomato : public Enemy {
public:
    explicit EnemyTomato(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) { kind = EnemyClassKind::Tomato; }
};

}  // namespace sproutfall::scene::battle::enemy
