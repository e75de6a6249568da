/*
 * Defines the input type at run time, where ViewUpdate and ConfirmPlacing take one parameter each
 * and the others none.
 */
#include "sproutfall/scene/powerUp/PowerUpSceneInput.h"

namespace sproutfall::scene::powerUp {

using lattix::util::ValueKind;

LATTIX_ENUM_TYPE(PowerUpSceneInput, "sproutfall.scene.powerUp.PowerUpSceneInput",
                 {"ViewUpdate", {{"tab", ValueKind::Enum, "sproutfall.scene.powerUp.PowerUpTabSelect"}}},
                 {"ConfirmPlacing", {{"slot", ValueKind::Int}}});

}  // namespace sproutfall::scene::powerUp
