/*
 * Ties the stage states declared in the header to their dotted type name.
 */
#include "sproutfall/scene/battle/stage/StageStateKind.h"

namespace sproutfall::scene::battle::stage {

LATTIX_ENUM_TYPE(StageStateKind, "sproutfall.scene.battle.stage.StageStateKind");

}  // namespace sproutfall::scene::battle::stage
