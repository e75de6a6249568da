// Makes the splash scene known to the game: its inputs in the record log, its start-up view and
// the scene itself by name.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/splash/SplashScene.h"
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"
#include "sproutfall/scene/splash/SplashSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(Splash) {
    using namespace sproutfall::scene::splash;
    registry.addRecordTypes([](auto& types) { types.addEnum(SplashSceneInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::Splash,
                          [] { return std::make_shared<SplashSceneClipweaveView>(); });
    registry.addScene<SplashScene>();
}
