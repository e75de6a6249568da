#pragma once
// The states of the tutorial scarecrow: hittable, just placed, hit and playing its end, and
// leaving in this frame.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct TutorialEnemyStateKind {
    LATTIX_ENUM(Normal, Appearance, Corpse, Remove);
};

}  // namespace sproutfall::scene::battle::enemy
