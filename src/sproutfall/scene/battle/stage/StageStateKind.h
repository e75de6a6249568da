#pragma once
// Where a stage's waves stand: running, allowed to end early, or all gone (the stage is cleared).
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::stage {

struct StageStateKind {
    LATTIX_ENUM(Normal, UseUp, KillOff);
};

}  // namespace sproutfall::scene::battle::stage
