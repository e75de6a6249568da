/*
 * Ties the tutorial steps declared in the header to their dotted type name.
 */
#include "sproutfall/scene/battle/stage/TutorialProcessKind.h"

namespace sproutfall::scene::battle::stage {

LATTIX_ENUM_TYPE(TutorialProcessKind, "sproutfall.scene.battle.stage.TutorialProcessKind");

}  // namespace sproutfall::scene::battle::stage
