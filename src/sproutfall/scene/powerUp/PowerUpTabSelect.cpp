/*
 * Defines the tab type by name; neither tab carries a parameter.
 */
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"

namespace sproutfall::scene::powerUp {

LATTIX_ENUM_TYPE(PowerUpTabSelect, "sproutfall.scene.powerUp.PowerUpTabSelect");

}  // namespace sproutfall::scene::powerUp
