#pragma once
// What a release makes of a grenade flick: nothing, or a throw at an angle in radians.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct FlickResult {
    LATTIX_ENUM(None, Active);
    static lattix::util::EnumValue active(double angle) { return type().value(Active, {angle}); }
    static double angleOf(const lattix::util::EnumValue& active) { return active.param(0).asReal(); }
};

}  // namespace sproutfall::scene::battle::attack
