/*
 * Provides the runtime type that GameClearSceneInput::type() hands out, under its full dotted
 * name.
 */
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"

namespace sproutfall::scene::gameResult {

LATTIX_ENUM_TYPE(GameClearSceneInput, "sproutfall.scene.gameResult.GameClearSceneInput");

}  // namespace sproutfall::scene::gameResult
