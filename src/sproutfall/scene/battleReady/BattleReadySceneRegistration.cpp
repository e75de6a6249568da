// Makes the battle loading scene known to the game: its inputs in the record log, its view, and
// the way the stage select and the story enter a battle, which is through this scene.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battleReady/BattleReady.h"
#include "sproutfall/scene/battleReady/BattleReadyClipweaveView.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"

SPROUTFALL_SCENE_REGISTRATION(BattleReady) {
    using namespace sproutfall::scene::battleReady;
    registry.addRecordTypes([](auto& types) { types.addEnum(BattleReadyInput::type()); });
    registry.addViewScene(sproutfall::context::ViewSceneKind::BattleReady,
                          [] { return std::make_shared<BattleReadyClipweaveView>(); });
    sproutfall::scene::stageSelect::StageSelectScene::registerBattleReadyScene(
        [](const lattix::util::EnumValue& stage) { return std::make_shared<BattleReady>(stage); });
}
