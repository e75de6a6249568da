/*
 * Supplies the definition behind the explosion phase enum, under its dotted name.
 */
#include "sproutfall/scene/battle/attack/ExplosionPhase.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(ExplosionPhase, "sproutfall.scene.battle.attack.ExplosionPhase");

}  // namespace sproutfall::scene::battle::attack
