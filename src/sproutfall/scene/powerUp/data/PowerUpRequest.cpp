/*
 * Defines the purchase type, in which SetVillager alone carries a parameter.
 */
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"

#include "lattix/util/Value.h"

namespace sproutfall::scene::powerUp::data {

LATTIX_ENUM_TYPE(PowerUpRequest, "sproutfall.scene.powerUp.data.PowerUpRequest",
                 {"SetVillager", {{"slot", lattix::util::ValueKind::Int}}});

// Slots run from 0 to 3; the number is not checked here.
lattix::util::EnumValue PowerUpRequest::setVillager(int32_t slot) { return type().value(SetVillager, {slot}); }

}  // namespace sproutfall::scene::powerUp::data
