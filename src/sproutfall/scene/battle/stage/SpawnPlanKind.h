#pragma once
// The three kinds of spawn plan: a normal stage's waves ending in "end", an endless stage's waves
// drawn at random, and the boss's formations.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::stage {

struct SpawnPlanKind {
    LATTIX_ENUM(Normal, Endless, Formation);
};

}  // namespace sproutfall::scene::battle::stage
