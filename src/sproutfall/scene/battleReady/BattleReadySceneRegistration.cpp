// Makes the battle loading scene's inputs known to the record log.
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"

SPROUTFALL_SCENE_REGISTRATION(BattleReady) {
    using namespace sproutfall::scene::battleReady;
    registry.addRecordTypes([](auto& types) { types.addEnum(BattleReadyInput::type()); });
}
