#pragma once
// What a grenade flick throws; it tells the bullet factory which bullet to make.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct FlickAttackKind {
    LATTIX_ENUM(StunGrenade);
};

}  // namespace sproutfall::scene::battle::attack
