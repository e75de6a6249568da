#pragma once
// The blast a bullet leaves where it ends.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::attack {

struct BulletForExplosionKind {
    LATTIX_ENUM(StunGrenade);
};

}  // namespace sproutfall::scene::battle::attack
