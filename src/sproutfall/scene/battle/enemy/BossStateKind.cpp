/*
 * Gives the states of a boss their enumeration type definition.
 */
#include "sproutfall/scene/battle/enemy/BossStateKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(BossStateKind, "sproutfall.scene.battle.enemy.BossStateKind");

}  // namespace sproutfall::scene::battle::enemy
