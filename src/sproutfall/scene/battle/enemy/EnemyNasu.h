#pragma once
// The walking enemy the bonus eggplant that crosses the field. Not built yet: the stand-in that stands where it lands.
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

namespace sproutfall::scene::battle::enemy {

class EnemyNasu : public EnemyStandIn {
public:
    explicit EnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyNasu, Resolver::EnemyNasu) {
        kind = EnemyClassKind::Nasu;
    }
};

}  // namespace sproutfall::scene::battle::enemy
