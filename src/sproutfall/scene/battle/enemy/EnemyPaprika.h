#pragma once
// The walking enemy the guarded, hopping paprika. Not built yet: the stand-in that stands where it lands.
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

namespace sproutfall::scene::battle::enemy {

class EnemyPaprika : public EnemyStandIn {
public:
    explicit EnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyPaprika, Resolver::EnemyPaprika) {
        kind = EnemyClassKind::Paprika;
    }
};

}  // namespace sproutfall::scene::battle::enemy
