#pragma once
// The crossbow a villager post carries.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::tower {

struct TowerKind {
    LATTIX_ENUM(LightBowgun);
};

}  // namespace sproutfall::scene::battle::tower
