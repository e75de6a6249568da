/*
 * Provides the runtime type that TutorialEndSceneInput::type() hands out, under its full dotted
 * name.
 */
#include "sproutfall/scene/gameResult/TutorialEndSceneInput.h"

namespace sproutfall::scene::gameResult {

LATTIX_ENUM_TYPE(TutorialEndSceneInput, "sproutfall.scene.gameResult.TutorialEndSceneInput");

}  // namespace sproutfall::scene::gameResult
