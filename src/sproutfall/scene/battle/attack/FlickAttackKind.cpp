/*
 * Registers FlickAttackKind's enum type under its full name; its value carries no parameters.
 */
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(FlickAttackKind, "sproutfall.scene.battle.attack.FlickAttackKind");

}  // namespace sproutfall::scene::battle::attack
