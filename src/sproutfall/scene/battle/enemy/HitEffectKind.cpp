/*
 * Registers the enum of hit-effect rows under its full name.
 */
#include "sproutfall/scene/battle/enemy/HitEffectKind.h"

namespace sproutfall::scene::battle::enemy {

LATTIX_ENUM_TYPE(HitEffectKind, "sproutfall.scene.battle.enemy.HitEffectKind");

}  // namespace sproutfall::scene::battle::enemy
