#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"

#include "lattix/util/Value.h"

namespace sproutfall::scene::powerUp::data {

const lattix::util::EnumType& PowerUpRequest::type() {
    static const lattix::util::EnumType t(
        "sproutfall.scene.powerUp.data.PowerUpRequest",
        {"PlayerPenetration", "PlayerTargetting", "PlayerGranade", "EnableGranade", "VillagerRange",
         "VillagerTrigger", "VillagerPower", {"SetVillager", {{"slot", lattix::util::ValueKind::Int}}}});
    return t;
}

lattix::util::EnumValue PowerUpRequest::setVillager(int32_t slot) { return type().value(SetVillager, {slot}); }

}  // namespace sproutfall::scene::powerUp::data
