#pragma once
// The explanation pages of the tutorial, one per step.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct TutorialAccountEffectKind {
    LATTIX_ENUM(A, B, C, D, E);
};

}  // namespace sproutfall::scene::battle::effect
