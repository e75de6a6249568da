// Makes the power-up screen known to the game: its inputs in the record log, its view, and the
// scene by name, as the stage select makes it.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/powerUp/PowerUpScene.h"
#include "sproutfall/scene/powerUp/PowerUpSceneClipweaveView.h"
#include "sproutfall/scene/powerUp/PowerUpSceneInput.h"
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"

SPROUTFALL_SCENE_REGISTRATION(PowerUp) {
    using namespace sproutfall::scene::powerUp;
    registry.addRecordTypes(
        [](auto& types) { types.addEnum(PowerUpSceneInput::type()).addEnum(PowerUpTabSelect::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::PowerUp,
                          [] { return std::make_shared<PowerUpSceneClipweaveView>(); });
    registry.addScene<PowerUpScene>();
}
