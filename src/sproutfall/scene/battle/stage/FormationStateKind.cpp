/*
 * Ties FormationStateKind to its dotted type name through the lattix enum macro.
 */
#include "sproutfall/scene/battle/stage/FormationStateKind.h"

namespace sproutfall::scene::battle::stage {

LATTIX_ENUM_TYPE(FormationStateKind, "sproutfall.scene.battle.stage.FormationStateKind");

}  // namespace sproutfall::scene::battle::stage
