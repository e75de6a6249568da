// Makes the options screen known to the game: its inputs (the data-transfer answers among them)
// in the record log, its view, and the scene by name, as the title, the stage select and the
// credits make it.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/option/GameOptionScene.h"
#include "sproutfall/scene/option/GameOptionSceneClipweaveView.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(GameOption) {
    using namespace sproutfall::scene::option;
    registry.addRecordTypes([](auto& types) { types.addEnum(GameOptionSceneInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::GameOption,
                          [] { return std::make_shared<GameOptionSceneClipweaveView>(); });
    registry.addScene<GameOptionScene>();
}
