#pragma once
// A bullet is live until it runs out, then disappears.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct BulletPhase {
    LATTIX_ENUM(Normal, Disappear);
};

}  // namespace sproutfall::scene::battle::attack
