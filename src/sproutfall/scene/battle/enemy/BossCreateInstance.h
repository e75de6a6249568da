#pragma once
// What a boss asks the battle to create for it in a frame.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct BossCreateInstance {
    LATTIX_ENUM(No, BossShotLine);
};

}  // namespace sproutfall::scene::battle::enemy
