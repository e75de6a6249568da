#pragma once
// What an explosion's view reads: its centre and the frame of its clip.
#include <cstdint>

#include "platform/geom/Point.h"

namespace sproutfall::scene::battle::attack {

class ExplosionViewPeek {
public:
    virtual ~ExplosionViewPeek() = default;
    virtual const platform::geom::Point& getPoint() const = 0;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::attack
