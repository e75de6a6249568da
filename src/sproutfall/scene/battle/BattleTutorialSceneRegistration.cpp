// Makes the tutorial battle known to the game: the scene by name, which the battle loading scene
// makes for the tutorial stage. Its inputs are the battle's.
#include "lattix/util/TypeName.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"

SPROUTFALL_SCENE_REGISTRATION(BattleTutorial) {
    using namespace sproutfall::scene::battle;
    registry.addScene(lattix::util::typeName<BattleTutorialScene>(),
                      [] { return std::make_shared<BattleTutorialScene>(); });
}
