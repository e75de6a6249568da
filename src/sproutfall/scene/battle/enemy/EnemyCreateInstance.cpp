/*
 * Provides the single definition behind the creation request enum, tied to its dotted name.
 */
#include "sproutfall/scene/battle/enemy/EnemyCreateInstance.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(EnemyCreateInstance, "sproutfall.scene.battle.enemy.EnemyCreateInstance");

}  // namespace sproutfall::scene::battle::enemy
