/*
 * Instantiates the enum type of the caption kinds under its dotted name.
 */
#include "sproutfall/scene/battle/effect/ComboEffectKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(ComboEffectKind, "sproutfall.scene.battle.effect.ComboEffectKind");

}  // namespace sproutfall::scene::battle::effect
