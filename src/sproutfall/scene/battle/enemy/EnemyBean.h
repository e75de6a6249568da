#pragma once
// The walking enemy the bean, which splits into three mini beans. Not built yet: the stand-in that stands where it lands.
#include <cstdint>
#include <memory>

#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"
#include "sproutfall/scene/battle/enemy/MiniBeanSetup.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBean : public EnemyStandIn {
public:
    explicit EnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan)
        : EnemyStandIn(plan, Resolver::EnemyBean, Resolver::EnemyBean) {
        kind = EnemyClassKind::Bean;
    }

    static constexpr int32_t MINI_BEAN_MAX_COUNT = 3;
    // Made at the split; none before it.
    std::shared_ptr<MiniBeanSetup> miniBeanSetup;
};

}  // namespace sproutfall::scene::battle::enemy
