#pragma once
// The states of an onion's or a boss's shot: flying, broken up or landed, and to be removed.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyShotStateKind {
    LATTIX_ENUM(Normal, Corpse, Remove);
};

}  // namespace sproutfall::scene::battle::enemy
