/*
 * Ties the guide marker enum to its dotted type name, outside the header.
 */
#include "sproutfall/scene/battle/effect/TutorialEffectKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(TutorialEffectKind, "sproutfall.scene.battle.effect.TutorialEffectKind");

}  // namespace sproutfall::scene::battle::effect
