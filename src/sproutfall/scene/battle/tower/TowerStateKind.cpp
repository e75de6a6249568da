/*
 * Supplies the type data of the post's three states.
 */
#include "sproutfall/scene/battle/tower/TowerStateKind.h"

namespace sproutfall::scene::battle::tower {

LATTIX_ENUM_TYPE(TowerStateKind, "sproutfall.scene.battle.tower.TowerStateKind");

}  // namespace sproutfall::scene::battle::tower
