/*
 * Ties the explanation page enum to its dotted type name, outside the header.
 */
#include "sproutfall/scene/battle/effect/TutorialAccountEffectKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(TutorialAccountEffectKind, "sproutfall.scene.battle.effect.TutorialAccountEffectKind");

}  // namespace sproutfall::scene::battle::effect
