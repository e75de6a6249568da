// Makes the result screens' inputs known to the record log: the OK and share buttons of the clear,
// defeat and endless overlays on the battle view.
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/gameResult/EndlessGameEndSceneInput.h"
#include "sproutfall/scene/gameResult/GameClearSceneInput.h"
#include "sproutfall/scene/gameResult/GameOverSceneInput.h"

SPROUTFALL_SCENE_REGISTRATION(GameResult) {
    using namespace sproutfall::scene::gameResult;
    registry.addRecordTypes([](auto& types) {
        types.addEnum(GameClearSceneInput::type());
        types.addEnum(GameOverSceneInput::type());
        types.addEnum(EndlessGameEndSceneInput::type());
    });
}
