#pragma once
// The clip section an explosion plays.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct ExplosionDisplayKind {
    LATTIX_ENUM(Normal, No);
};

}  // namespace sproutfall::scene::battle::attack
