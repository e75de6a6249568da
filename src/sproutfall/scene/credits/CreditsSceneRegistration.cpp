// Makes the credits known to the game: its input in the record log, its view, and the scene by
// name, as the options make it.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/credits/CreditsScene.h"
#include "sproutfall/scene/credits/CreditsSceneClipweaveView.h"
#include "sproutfall/scene/credits/CreditsSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(Credits) {
    using namespace sproutfall::scene::credits;
    registry.addRecordTypes([](auto& types) { types.addEnum(CreditsSceneInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::Credits,
                          [] { return std::make_shared<CreditsSceneClipweaveView>(); });
    registry.addScene<CreditsScene>();
}
