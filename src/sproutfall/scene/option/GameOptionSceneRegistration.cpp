// Makes the options screen's inputs (the data-transfer answers among them) known to the record log.
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(GameOption) {
    using namespace sproutfall::scene::option;
    registry.addRecordTypes([](auto& types) { types.addEnum(GameOptionSceneInput::type()); });
}
