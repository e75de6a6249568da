#pragma once
// A blood stain left on the ground. Not built yet: a stain that never fades.
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/EnemyBloodPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle::effect {

class EnemyBlood : public Entity, public EnemyBloodPeek {
public:
    EnemyBlood(double r, const platform::geom::Point& at, const platform::geom::Point& partPoint,
               enemy::EnemyClassKind::Index kind)
        : enemyClassKind(kind), bloodSize(r * 1.5) {
        point = {at.x + partPoint.x, at.y + partPoint.y};
    }
    virtual void update() {}

    enemy::EnemyClassKind::Index enemyClassKind;
    double bloodSize;
    bool flagFallGround = false;
};

}  // namespace sproutfall::scene::battle::effect
