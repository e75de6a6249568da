#pragma once
// The states of a walking enemy, from falling in to its removal.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyStateKind {
    LATTIX_ENUM(Normal, Appearance, Attain, Shoot, Damage, Explosion, Corpse, Remove, ForceDelete);
};

}  // namespace sproutfall::scene::battle::enemy
