/*
 * Ties SpawnPlanKind to its dotted type name through the lattix enum macro.
 */
#include "sproutfall/scene/battle/stage/SpawnPlanKind.h"

namespace sproutfall::scene::battle::stage {

LATTIX_ENUM_TYPE(SpawnPlanKind, "sproutfall.scene.battle.stage.SpawnPlanKind");

}  // namespace sproutfall::scene::battle::stage
