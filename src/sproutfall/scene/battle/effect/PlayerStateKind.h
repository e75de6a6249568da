#pragma once
// The rifleman's pose, worked out anew in every update.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct PlayerStateKind {
    LATTIX_ENUM(Neutral, Ready, ReadyEnd, Shot, Reload, Throw, ThrowEnd);
};

}  // namespace sproutfall::scene::battle::effect
