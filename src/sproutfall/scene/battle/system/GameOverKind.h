#pragma once
// How a battle ends: not yet, lost (a bomb or shot reached the village) or won.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::system {

struct GameOverKind {
    LATTIX_ENUM(None, GameOver, GameClear);
};

}  // namespace sproutfall::scene::battle::system
