/*
 * Defines the runtime type of ScrollState under its dotted name.
 */
#include "sproutfall/scene/stageSelect/ScrollState.h"

namespace sproutfall::scene::stageSelect {

LATTIX_ENUM_TYPE(ScrollState, "sproutfall.scene.stageSelect.ScrollState");

}  // namespace sproutfall::scene::stageSelect
