#pragma once
// The walking enemy the bean, which splits into three mini beans. Not built yet: the stand-in that stands where it lands.
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBean : public EnemyStandIn {
public:
    explicit EnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyBean, Resolver::EnemyBean) {
        kind = EnemyClassKind::Bean;
    }
};

}  // namespace sproutfall::scene::battle::enemy
