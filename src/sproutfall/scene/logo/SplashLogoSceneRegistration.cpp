// Makes the logo scene's input known to the record log. The scene keeps the start-up view it is
// given, so it has no view scene of its own and is never made again by name.
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/logo/SplashLogoSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(SplashLogo) {
    using namespace sproutfall::scene::logo;
    registry.addRecordTypes([](auto& types) { types.addEnum(SplashLogoSceneInput::type()); });
}
