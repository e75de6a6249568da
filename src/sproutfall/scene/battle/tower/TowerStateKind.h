#pragma once
// What a villager post is doing: idle and free to take a target, turned towards one and about to
// fire, or reloading after its shot.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::tower {

struct TowerStateKind {
    LATTIX_ENUM(Neutral, ShotReady, Shot);
};

}  // namespace sproutfall::scene::battle::tower
