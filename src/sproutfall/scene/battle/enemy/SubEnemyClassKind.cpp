/*
 * Ties the enum of bomb and shot kinds to its full dotted name.
 */
#include "sproutfall/scene/battle/enemy/SubEnemyClassKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(SubEnemyClassKind, "sproutfall.scene.battle.enemy.SubEnemyClassKind");

}  // namespace sproutfall::scene::battle::enemy
