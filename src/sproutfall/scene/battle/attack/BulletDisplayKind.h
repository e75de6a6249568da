#pragma once
// The look of a bullet and of its hits.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct BulletDisplayKind {
    LATTIX_ENUM(Laser, StunGrenade, Arrow);
};

}  // namespace sproutfall::scene::battle::attack
