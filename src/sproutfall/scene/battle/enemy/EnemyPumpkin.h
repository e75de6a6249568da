#pragma once
// The walking enemy the pumpkin. Not built yet: the stand-in that stands where it lands.
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPumpkin : public EnemyStandIn {
public:
    explicit EnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyPumpkin, Resolver::EnemyPumpkinLast) {
        kind = EnemyClassKind::Pumpkin;
    }
};

}  // namespace sproutfall::scene::battle::enemy
