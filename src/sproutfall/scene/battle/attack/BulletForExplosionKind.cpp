/*
 * Supplies the definition behind the enum of blasts left by bullets.
 */
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(BulletForExplosionKind, "sproutfall.scene.battle.attack.BulletForExplosionKind");

}  // namespace sproutfall::scene::battle::attack
