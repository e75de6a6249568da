/*
 * Provides the runtime type that EndlessGameEndSceneInput::type() hands out, under its full dotted
 * name.
 */
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"

namespace sproutfall::scene::gameResult {

LATTIX_ENUM_TYPE(EndlessGameEndSceneInput, "sproutfall.scene.gameResult.EndlessGameEndSceneInput");

}  // namespace sproutfall::scene::gameResult
