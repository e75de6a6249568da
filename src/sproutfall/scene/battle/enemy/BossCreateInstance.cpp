/*
 * Gives the kinds of boss shot request their enumeration type definition.
 */
#include "sproutfall/scene/battle/enemy/BossCreateInstance.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(BossCreateInstance, "sproutfall.scene.battle.enemy.BossCreateInstance");

}  // namespace sproutfall::scene::battle::enemy
