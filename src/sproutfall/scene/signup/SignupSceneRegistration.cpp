// Makes the sign-up scene's inputs (the game server's answers) known to the record log.
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(Signup) {
    using namespace sproutfall::scene::signup;
    registry.addRecordTypes([](auto& types) { types.addEnum(SignupSceneInput::type()); });
}
