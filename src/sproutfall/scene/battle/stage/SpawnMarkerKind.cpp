/*
 * Ties SpawnMarkerKind to its dotted type name through the lattix enum macro.
 */
#include "sproutfall/scene/battle/stage/SpawnMarkerKind.h"

namespace sproutfall::scene::battle::stage {

LATTIX_ENUM_TYPE(SpawnMarkerKind, "sproutfall.scene.battle.stage.SpawnMarkerKind");

}  // namespace sproutfall::scene::battle::stage
