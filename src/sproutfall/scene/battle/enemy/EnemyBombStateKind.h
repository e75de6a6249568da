#pragma once
// The states of a carried bomb, from carried to removed or landed at the village.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyBombStateKind {
    LATTIX_ENUM(Normal, Throw, BulletInitiation, ExplosionInitiation, Remove, Landing);
};

}  // namespace sproutfall::scene::battle::enemy
