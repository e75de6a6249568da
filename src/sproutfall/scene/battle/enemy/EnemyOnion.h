#pragma once
// The walking enemy the onion, which fires arcing shots. Not built yet: the stand-in that stands where it lands.
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

namespace sproutfall::scene::battle::enemy {

class EnemyOnion : public EnemyStandIn {
public:
    explicit EnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyOnion, Resolver::EnemyOnionLast) {
        kind = EnemyClassKind::Onion;
    }
};

}  // namespace sproutfall::scene::battle::enemy
