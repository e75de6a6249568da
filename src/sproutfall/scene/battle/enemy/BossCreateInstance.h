#pragma once
// What a boss asks the battle to create for it in a frame: one boss shot either way; the boss
// aims each shot itself.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct BossCreateInstance {
    LATTIX_ENUM(No, BossShotLine, BossShotThreeWay);
};

}  // namespace sproutfall::scene::battle::enemy
