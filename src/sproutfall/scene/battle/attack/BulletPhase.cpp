/*
 * Supplies the definition behind the bullet phase enum, under its dotted name.
 */
#include "sproutfall/scene/battle/attack/BulletPhase.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(BulletPhase, "sproutfall.scene.battle.attack.BulletPhase");

}  // namespace sproutfall::scene::battle::attack
