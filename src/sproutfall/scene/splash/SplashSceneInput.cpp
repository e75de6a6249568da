/*
 * Defines the runtime type of the splash inputs: each input's name and the kind of its one
 * parameter.
 */
#include "sproutfall/scene/splash/SplashSceneInput.h"

namespace sproutfall::scene::splash {

LATTIX_ENUM_TYPE(SplashSceneInput, "sproutfall.scene.splash.SplashSceneInput",
                 {"RandomSeedCreated", {{"seed", lattix::util::ValueKind::Int}}},
                 {"SaveDataLoadComplete", {{"saveText", lattix::util::ValueKind::Text}}});

}  // namespace sproutfall::scene::splash
