/*
 * Registers the end card's input as a named enum type.
 */
#include "sproutfall/scene/endCard/EndCardSceneInput.h"

namespace sproutfall::scene::endCard {

LATTIX_ENUM_TYPE(EndCardSceneInput, "sproutfall.scene.endCard.EndCardSceneInput");

}  // namespace sproutfall::scene::endCard
