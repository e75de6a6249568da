#pragma once
// The states of a bamboo block.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyBlockStateKind {
    LATTIX_ENUM(Normal, Appearance, Retire, CorpseReady, Corpse, Remove);
};

}  // namespace sproutfall::scene::battle::enemy
