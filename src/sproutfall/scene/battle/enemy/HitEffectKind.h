#pragma once
// Which row of the hit-effect table a target shows when an attack strikes it: a walking enemy, a
// bomb, a bamboo block, an armoured guard or shot, or a boss.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct HitEffectKind {
    LATTIX_ENUM(Enemy, Bomb, Block, Armor, Boss);
};

}  // namespace sproutfall::scene::battle::enemy
