/*
 * Defines the runtime enumeration type for the attack looks.
 */
#include "sproutfall/scene/battle/attack/AttackDisplayKind.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(AttackDisplayKind, "sproutfall.scene.battle.attack.AttackDisplayKind");

}  // namespace sproutfall::scene::battle::attack
