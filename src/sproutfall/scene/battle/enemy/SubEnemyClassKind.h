#pragma once
// The kinds of bombs and shots: a bomb that blows up, the bean's bomb that does not, and shots.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct SubEnemyClassKind {
    LATTIX_ENUM(Bomb, SpecialBomb, Shot);
};

}  // namespace sproutfall::scene::battle::enemy
