// Makes the end card known to the game: its input in the record log and its view. The scene is
// made by the result scenes with the stage that led there, never again by name.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/endCard/EndCardSceneInput.h"
#include "sproutfall/scene/endCard/EndCardSceneView.h"

SPROUTFALL_SCENE_REGISTRATION(EndCard) {
    using namespace sproutfall::scene::endCard;
    registry.addRecordTypes([](auto& types) { types.addEnum(EndCardSceneInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::EndCard,
                          [] { return std::make_shared<EndCardSceneView>(); });
}
