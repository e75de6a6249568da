#pragma once
// An explosion takes part in hits while live, then lingers.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct ExplosionPhase {
    LATTIX_ENUM(Normal, Disappear);
};

}  // namespace sproutfall::scene::battle::attack
