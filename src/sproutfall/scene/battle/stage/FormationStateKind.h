#pragma once
// Where the boss's running formation stands: going on, allowed to end once no walking enemy is
// left, or ended.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::stage {

struct FormationStateKind {
    LATTIX_ENUM(Normal, UseUp, FormationChange);
};

}  // namespace sproutfall::scene::battle::stage
