/*
 * Defines the type data behind PlayerAnimeKind under its qualified name.
 */
#include "sproutfall/scene/battle/effect/PlayerAnimeKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(PlayerAnimeKind, "sproutfall.scene.battle.effect.PlayerAnimeKind");

}  // namespace sproutfall::scene::battle::effect
