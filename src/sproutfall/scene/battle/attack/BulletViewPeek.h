#pragma once
// What a bullet's view reads: the bullet's own point object, so it always sees the current position.
#include "platform/geom/Point.h"

namespace sproutfall::scene::battle::attack {

class BulletViewPeek {
public:
    virtual ~BulletViewPeek() = default;
    virtual const platform::geom::Point& getPoint() const = 0;
};

}  // namespace sproutfall::scene::battle::attack
