/*
 * Ties the battle outcomes declared in the header to their dotted type name.
 */
#include "sproutfall/scene/battle/system/GameOverKind.h"

namespace sproutfall::scene::battle::system {

LATTIX_ENUM_TYPE(GameOverKind, "sproutfall.scene.battle.system.GameOverKind");

}  // namespace sproutfall::scene::battle::system
