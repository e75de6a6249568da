/*
 * Registers the flick state's enum type; Hold carries x then y, the order hold() writes and
 * pointOf() reads.
 */
#include "sproutfall/scene/battle/attack/FlickState.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(FlickState, "sproutfall.scene.battle.attack.FlickState",
                 {"Hold", {{"x", lattix::util::ValueKind::Real}, {"y", lattix::util::ValueKind::Real}}});

}  // namespace sproutfall::scene::battle::attack
