/*
 * Registers the enum of a walking enemy's states under its full name.
 */
#include "sproutfall/scene/battle/enemy/EnemyStateKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyStateKind, "sproutfall.scene.battle.enemy.EnemyStateKind");

}  // namespace sproutfall::scene::battle::enemy
