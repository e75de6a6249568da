// Makes the stage select known to the game: its inputs in the record log, its view and the scene
// itself by name, which the other screens and the back-navigation stack make it by.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/stageSelect/OpenGooglePlayFor.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneClipweaveView.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(StageSelect) {
    using namespace sproutfall::scene::stageSelect;
    registry.addRecordTypes([](auto& types) {
        types.addEnum(StageSelectSceneInput::type()).addEnum(OpenGooglePlayFor::type()).addEnum(SelectStage::type());
    });
    registry.addViewScene(sproutfall::context::ViewSceneKind::StageSelect,
                          [] { return std::make_shared<StageSelectSceneClipweaveView>(); });
    registry.addScene<StageSelectScene>();
}
