#pragma once
// The look of an attack: it chooses the hit effect a target shows, and a laser leaves its rifle
// line after each hit pass.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct AttackDisplayKind {
    LATTIX_ENUM(Laser, StunGrenade, Arrow, NormalExplosion);
};

}  // namespace sproutfall::scene::battle::attack
