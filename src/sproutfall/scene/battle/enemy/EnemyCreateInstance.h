#pragma once
// What a walking enemy asks the battle to create for it after the enemy pass of a frame.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyCreateInstance {
    LATTIX_ENUM(No, Part, Blood, EnemyShotArc, MiniBean);
};

}  // namespace sproutfall::scene::battle::enemy
