/*
 * Switches a battle scene between playing and paused, or leaves it for the stage select. Opening
 * and closing set isPlaying and the window's visibility to opposite values, so the two must change
 * together.
 */
#include "sproutfall/scene/battle/BattlePause.h"

#include "sproutfall/context/Logic.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using util::SeKind;

template <typename Scene>
void BattlePause<Scene>::open() {
    scene.soundManager->seRequest(SeKind::of(SeKind::Button01));
    scene.soundManager->reset();
    scene.isPlaying = false;
    scene.viewSceneOrder->changePauseWindowVisible(true);
}

template <typename Scene>
void BattlePause<Scene>::close() {
    scene.soundManager->seRequest(SeKind::of(SeKind::Button01));
    scene.isPlaying = true;
    scene.viewSceneOrder->changePauseWindowVisible(false);
}

template <typename Scene>
void BattlePause<Scene>::quit() {
    scene.soundManager->seRequest(SeKind::of(SeKind::Button01));
    // The scene is made by its registered name; if none is registered, makeScene throws before the
    // state changes.
    scene.logic->changeState(SceneRegistry::instance().makeScene(STAGE_SELECT_SCENE), LATTIX_POS);
}

// The member bodies are visible only in this source file, so each scene type that uses the
// template needs its own instantiation here or linking fails.
template class BattlePause<BattleScene>;
template class BattlePause<BattleTutorialScene>;

}  // namespace sproutfall::scene::battle
