/*
 * Supplies the definition behind the bullet look enum, under its full dotted name.
 */
#include "sproutfall/scene/battle/attack/BulletDisplayKind.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(BulletDisplayKind, "sproutfall.scene.battle.attack.BulletDisplayKind");

}  // namespace sproutfall::scene::battle::attack
