#pragma once
// Where a grenade flick stands: waiting for a press, or holding one that began at a point.
#include "lattix/util/EnumType.h"
#include "platform/geom/Point.h"

namespace sproutfall::scene::battle::attack {

struct FlickState {
    LATTIX_ENUM(Wait, Hold);
    static lattix::util::EnumValue hold(double x, double y) { return type().value(Hold, {x, y}); }
    // The point where a Hold began.
    static platform::geom::Point pointOf(const lattix::util::EnumValue& hold) {
        return {hold.param(0).asReal(), hold.param(1).asReal()};
    }
};

}  // namespace sproutfall::scene::battle::attack
