#pragma once
// The states of a boss.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct BossStateKind {
    LATTIX_ENUM(Normal, Appearance, Damage, Corpse, Remove);
};

}  // namespace sproutfall::scene::battle::enemy
