/*
 * Provides the runtime type that GameOverSceneInput::type() hands out, under its full dotted name.
 */
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"

namespace sproutfall::scene::gameResult {

LATTIX_ENUM_TYPE(GameOverSceneInput, "sproutfall.scene.gameResult.GameOverSceneInput");

}  // namespace sproutfall::scene::gameResult
