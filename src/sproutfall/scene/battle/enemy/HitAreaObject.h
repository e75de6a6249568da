#pragma once
// The base of everything an attack can hit: one hit circle and the depth by which hits are
// ordered. Not built yet: no hit effects, no kill counting.
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/Entity.h"

namespace sproutfall::scene::battle::enemy {

class HitAreaObject : public Entity {
public:
    // The hit circle's centre as drawn: point plus the hit offset, with the height added to y.
    platform::geom::Point getHitAreaPoint() const { return {point.x + hitPoint.x, point.y + hitPoint.y + z}; }

    double hitR = 0;
    platform::geom::Point hitPoint;
    double hitSortY = 0;
    // Size factor of the shadow its view draws: the shadow's scale is hitR x shadowScale / 100.
    double shadowScale = 0;
};

}  // namespace sproutfall::scene::battle::enemy
