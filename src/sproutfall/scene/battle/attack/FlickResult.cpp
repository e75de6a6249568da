/*
 * Registers the release result's enum type and gives Active one real parameter, which angleOf()
 * reads by position 0.
 */
#include "sproutfall/scene/battle/attack/FlickResult.h"

namespace sproutfall::scene::battle::attack {

LATTIX_ENUM_TYPE(FlickResult, "sproutfall.scene.battle.attack.FlickResult",
                 {"Active", {{"angle", lattix::util::ValueKind::Real}}});

}  // namespace sproutfall::scene::battle::attack
