/*
 * Supplies the type data through which Tower::update looks up section names.
 */
#include "sproutfall/scene/battle/tower/TowerAnimeKind.h"

namespace sproutfall::scene::battle::tower {

LATTIX_ENUM_TYPE(TowerAnimeKind, "sproutfall.scene.battle.tower.TowerAnimeKind");

}  // namespace sproutfall::scene::battle::tower
