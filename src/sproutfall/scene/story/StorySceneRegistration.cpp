// Makes the story known to the game: its input in the record log, its view, and the scene by
// name, as the stage select makes it.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/story/StoryScene.h"
#include "sproutfall/scene/story/StorySceneClipweaveView.h"
#include "sproutfall/scene/story/StorySceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(Story) {
    using namespace sproutfall::scene::story;
    registry.addRecordTypes([](auto& types) { types.addEnum(StorySceneInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::Story,
                          [] { return std::make_shared<StorySceneClipweaveView>(); });
    registry.addScene<StoryScene>();
}
