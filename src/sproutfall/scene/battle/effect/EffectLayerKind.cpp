/*
 * Instantiates the enum type of the effect layers under its dotted name.
 */
#include "sproutfall/scene/battle/effect/EffectLayerKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(EffectLayerKind, "sproutfall.scene.battle.effect.EffectLayerKind");

}  // namespace sproutfall::scene::battle::effect
