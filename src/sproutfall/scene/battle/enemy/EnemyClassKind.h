#pragma once
// Every kind of enemy: the walking vegetables, the bamboo block and the boss.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyClassKind {
    LATTIX_ENUM(Tomato, Pumpkin, Pepper, Onion, Bean, MiniBean, Nasu, Bamboo, Romanesca, Paprika);
};

}  // namespace sproutfall::scene::battle::enemy
