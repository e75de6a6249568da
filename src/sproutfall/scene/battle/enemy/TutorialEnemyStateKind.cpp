/*
 * Ties the enum of the scarecrow's states to its full dotted name.
 */
#include "sproutfall/scene/battle/enemy/TutorialEnemyStateKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(TutorialEnemyStateKind, "sproutfall.scene.battle.enemy.TutorialEnemyStateKind");

}  // namespace sproutfall::scene::battle::enemy
