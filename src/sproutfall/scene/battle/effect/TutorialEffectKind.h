#pragma once
// The guide markers of the tutorial battle: the ring round the shot button, the ring on a
// scarecrow's bomb, the defence line, the explanation page and the count-down while aiming.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct TutorialEffectKind {
    LATTIX_ENUM(CircleButton, CircleBomb, Line, Account, Count);
};

}  // namespace sproutfall::scene::battle::effect
