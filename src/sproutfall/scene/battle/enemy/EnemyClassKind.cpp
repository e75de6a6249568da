/*
 * Provides the single definition behind the enemy kind enum, tied to its dotted name.
 */
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyClassKind, "sproutfall.scene.battle.enemy.EnemyClassKind");

}  // namespace sproutfall::scene::battle::enemy
