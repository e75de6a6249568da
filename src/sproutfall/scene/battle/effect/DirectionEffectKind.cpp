/*
 * Instantiates the enum type of the one-shot effect kinds under its dotted name.
 */
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(DirectionEffectKind, "sproutfall.scene.battle.effect.DirectionEffectKind");

}  // namespace sproutfall::scene::battle::effect
