#pragma once
// What an effect's view reads: its point (the live object) and the frame of its clip; views also read z, angle and visible of the effect.
#include <cstdint>

#include "platform/geom/Point.h"

namespace sproutfall::scene::battle::effect {

class EffectPeek {
public:
    virtual ~EffectPeek() = default;
    virtual const platform::geom::Point& getPoint() const = 0;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::effect
