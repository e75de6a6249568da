#pragma once
// What a bean's split hands its three mini beans: where and how high the bean stood, how far apart
// and at which headings they fan out, its mirror sign, and whether it split at the defence line
// (the mini beans throw at once) or under a hit (they walk). Copied once at the split.
#include <cstdint>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/EnemyStateKind.h"

namespace sproutfall::scene::battle::enemy {

class Enemy;

class MiniBeanSetup {
public:
    explicit MiniBeanSetup(const Enemy& bean);

    // Just below the bean, so that the mini beans stand in front of its corpse.
    platform::geom::Point point;
    // The bean's body height, from which they drop.
    double z;
    double xDifference;
    // Radians: the bean's heading, and the turn between neighbouring mini beans.
    double angle;
    double angleDifference;
    int32_t displayReverse;
    EnemyStateKind::Index enemyBeanSteatKind;
};

}  // namespace sproutfall::scene::battle::enemy
