/*
 * Defines the input enumeration that the credits view sends and CreditsScene receives.
 */
#include "sproutfall/scene/credits/CreditsSceneInput.h"

namespace sproutfall::scene::credits {

LATTIX_ENUM_TYPE(CreditsSceneInput, "sproutfall.scene.credits.CreditsSceneInput");

}  // namespace sproutfall::scene::credits
