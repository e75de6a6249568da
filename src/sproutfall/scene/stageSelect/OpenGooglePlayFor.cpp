/*
 * Defines the runtime type of OpenGooglePlayFor under its full dotted name.
 */
#include "sproutfall/scene/stageSelect/OpenGooglePlayFor.h"

namespace sproutfall::scene::stageSelect {

LATTIX_ENUM_TYPE(OpenGooglePlayFor, "sproutfall.scene.stageSelect.OpenGooglePlayFor");

}  // namespace sproutfall::scene::stageSelect
