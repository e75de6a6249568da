#pragma once
// A flying body part thrown at a death. Not built yet: a part that lies where it was made.
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/EnemyPartPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle::effect {

class EnemyPart : public Entity, public EnemyPartPeek {
public:
    EnemyPart(const platform::geom::Point& at, const platform::geom::Point& hitPoint,
              const platform::geom::Point& partPoint, double r, double size, double weight,
              enemy::EnemyClassKind::Index kind)
        : partWeight(weight), partSize(size), explosionR(r), enemyClassKind(kind) {
        point = {at.x + hitPoint.x + partPoint.x, at.y + hitPoint.y + partPoint.y};
    }
    virtual void move() {}

    // Its spin so far, radians; its picture is turned by it.
    double rotation = 0;
    double partWeight;
    double partSize;
    double explosionR;
    enemy::EnemyClassKind::Index enemyClassKind;
    bool flagFallGround = false;
};

}  // namespace sproutfall::scene::battle::effect
