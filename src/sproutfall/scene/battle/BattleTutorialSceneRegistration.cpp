// Makes the tutorial battle known to the game: its view scene, and the scene by name, which the
// battle loading scene makes for the tutorial stage. Its inputs are the battle's.
#include "lattix/util/TypeName.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/BattleTutorialSceneClipweaveView.h"

SPROUTFALL_SCENE_REGISTRATION(BattleTutorial) {
    using namespace sproutfall::scene::battle;
    registry.addViewScene(sproutfall::context::ViewSceneKind::BattleTutorialScene,
                          [] { return std::make_shared<BattleTutorialSceneClipweaveView>(); });
    registry.addScene(lattix::util::typeName<BattleTutorialScene>(),
                      [] { return std::make_shared<BattleTutorialScene>(); });
}
