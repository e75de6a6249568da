/*
 * Ties the marker's state enum to its dotted type name, outside the header.
 */
#include "sproutfall/scene/battle/effect/SighterEffectKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(SighterEffectKind, "sproutfall.scene.battle.effect.SighterEffectKind");

}  // namespace sproutfall::scene::battle::effect
