/*
 * Provides the single definition behind the bomb state enum, tied to its dotted name.
 */
#include "sproutfall/scene/battle/enemy/EnemyBombStateKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyBombStateKind, "sproutfall.scene.battle.enemy.EnemyBombStateKind");

}  // namespace sproutfall::scene::battle::enemy
