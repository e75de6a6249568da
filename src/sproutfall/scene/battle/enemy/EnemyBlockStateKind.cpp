/*
 * Provides the single definition behind the block state enum, tied to its dotted name.
 */
#include "sproutfall/scene/battle/enemy/EnemyBlockStateKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyBlockStateKind, "sproutfall.scene.battle.enemy.EnemyBlockStateKind");

}  // namespace sproutfall::scene::battle::enemy
