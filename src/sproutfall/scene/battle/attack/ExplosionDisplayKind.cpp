/*
 * Supplies the definition behind the enum that selects an explosion's clip section.
 */
#include "sproutfall/scene/battle/attack/ExplosionDisplayKind.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(ExplosionDisplayKind, "sproutfall.scene.battle.attack.ExplosionDisplayKind");

}  // namespace sproutfall::scene::battle::attack
