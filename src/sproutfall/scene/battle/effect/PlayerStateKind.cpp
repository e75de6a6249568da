/*
 * Ties the pose enum to its dotted type name, outside the header.
 */
#include "sproutfall/scene/battle/effect/PlayerStateKind.h"

namespace sproutfall::scene::battle::effect {

LATTIX_ENUM_TYPE(PlayerStateKind, "sproutfall.scene.battle.effect.PlayerStateKind");

}  // namespace sproutfall::scene::battle::effect
