#pragma once
// The walking enemy the pepper. Not built yet: the stand-in that stands where it lands.
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPepper : public EnemyStandIn {
public:
    explicit EnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyPepper, Resolver::EnemyPepperLast) {
        kind = EnemyClassKind::Pepper;
    }
};

}  // namespace sproutfall::scene::battle::enemy
