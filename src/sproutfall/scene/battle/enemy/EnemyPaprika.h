#pragma once
// The walking enemy the guarded, hopping paprika. Not built yet: the bare enemy base.
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPaprika : public Enemy {
public:
    explicit EnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {
        kind = EnemyClassKind::Paprika;
    }
};

}  // namespace sproutfall::scene::battle::enemy
