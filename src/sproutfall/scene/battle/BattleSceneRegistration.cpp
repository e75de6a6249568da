// Makes the battle known to the game: its inputs (and the touch points they carry) in the record
// log, its view scene, and the battle scene by name, which makes a battle of the first stage.
#include "lattix/util/TypeName.h"
#include "platform/geom/PointRecord.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneClipweaveView.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

SPROUTFALL_SCENE_REGISTRATION(Battle) {
    using namespace sproutfall::scene::battle;
    using sproutfall::scene::stageSelect::SelectStage;
    registry.addRecordTypes([](auto& types) {
        types.template add<platform::geom::PointRecord>();
        types.addEnum(BattleSceneInput::type());
    });
    registry.addViewScene(sproutfall::context::ViewSceneKind::BattleScene,
                          [] { return std::make_shared<BattleSceneClipweaveView>(); });
    registry.addScene(lattix::util::typeName<BattleScene>(),
                      [] { return std::make_shared<BattleScene>(SelectStage::of(SelectStage::Stage1Scene)); });
}
