// Makes the title known to the game: its inputs in the record log, its view, and the scene by
// name, as the back-navigation stack makes it again when the options close.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/title/TitleScene.h"
#include "sproutfall/scene/title/TitleSceneClipweaveView.h"
#include "sproutfall/scene/title/TitleSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(Title) {
    using namespace sproutfall::scene::title;
    registry.addRecordTypes([](auto& types) { types.addEnum(TitleSceneInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::Title,
                          [] { return std::make_shared<TitleSceneClipweaveView>(); });
    registry.addScene<TitleScene>();
}
