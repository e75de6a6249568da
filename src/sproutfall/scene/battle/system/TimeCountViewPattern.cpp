/*
 * Supplies the type data of the counter's two looks under a dotted name.
 */
#include "sproutfall/scene/battle/system/TimeCountViewPattern.h"

namespace sproutfall::scene::battle::system {

LATTIX_ENUM_TYPE(TimeCountViewPattern, "sproutfall.scene.battle.system.TimeCountViewPattern");

}  // namespace sproutfall::scene::battle::system
