#pragma once
// One of the three mini beans a bean splits into, which hop towards the village. Not built yet:
// the stand-in that stands where it lands, at the split's point.
#include <cstdint>
#include <memory>

#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"
#include "sproutfall/scene/battle/enemy/MiniBeanSetup.h"

namespace sproutfall::scene::battle::enemy {

class EnemyMiniBean : public EnemyStandIn {
public:
    // makeNumber: 0, 1 or 2, its place in the split.
    EnemyMiniBean(const std::shared_ptr<MiniBeanSetup>& setup_, int32_t makeNumber_)
        : EnemyStandIn(planOf(*setup_), Resolver::EnemyMiniBean, Resolver::EnemyMiniBean),
          setup(setup_),
          makeNumber(makeNumber_) {
        kind = EnemyClassKind::MiniBean;
    }

    std::shared_ptr<MiniBeanSetup> setup;
    int32_t makeNumber;

private:
    static std::shared_ptr<stage::EnemyPlan> planOf(const MiniBeanSetup& from) {
        return std::make_shared<stage::EnemyPlan>(EnemyClassKind::MiniBean, from.displayReverse, from.point.x,
                                                  from.point.y, from.point.x + 1, from.point.y + 1, false);
    }
};

}  // namespace sproutfall::scene::battle::enemy
