#pragma once
// What a bean hands its three mini beans when it splits: where they stand and drop from, how far
// apart, the heading they fan out around, their facing, and whether the bean stood at the
// defence line (they throw at once) or was split by a hit (they walk). Copies, never changed.
#include <cstdint>

#include "lattix/util/Object.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/EnemyStateKind.h"

namespace sproutfall::scene::battle::enemy {

class Enemy;

class MiniBeanSetup : public lattix::util::Object {
public:
    explicit MiniBeanSetup(const Enemy& bean);

    platform::geom::Point point;
    // The bean's body height: the mini beans drop from there.
    double z;
    double xDifference;
    // Radians.
    double angle;
    double angleDifference;
    int32_t displayReverse;
    EnemyStateKind::Index enemyBeanSteatKind;
};

}  // namespace sproutfall::scene::battle::enemy
