/*
 * Registers the enum of the shot's states under its full name.
 */
#include "sproutfall/scene/battle/enemy/EnemyShotStateKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyShotStateKind, "sproutfall.scene.battle.enemy.EnemyShotStateKind");

}  // namespace sproutfall::scene::battle::enemy
