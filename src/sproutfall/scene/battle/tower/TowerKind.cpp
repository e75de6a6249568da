/*
 * Supplies the type data of the one-value crossbow enum.
 */
#include "sproutfall/scene/battle/tower/TowerKind.h"

namespace sproutfall::scene::battle::tower {

LATTIX_ENUM_TYPE(TowerKind, "sproutfall.scene.battle.tower.TowerKind");

}  // namespace sproutfall::scene::battle::tower
