/*
 * Latches the battle's outcome and counts down its last frames. Both requests record their kind
 * before calling gameEndRequest, and isGameEnd tests that kind, so a defeat and a clear in the
 * same frame cannot both take effect.
 */
#include "sproutfall/scene/battle/system/GameOverClass.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::system {

LATTIX_GEAR_META_TABLE(GameOverClass, lattix::core::GearHolderImpl,
                       M::absorb("soundManager", &GameOverClass::soundManager),
                       M::absorb("battleScene", &GameOverClass::battleScene))

void GameOverClass::gameOverRequest() {
    if (isGameEnd()) return;
    gameOverKind = GameOverKind::GameOver;
    gameEndRequest(GAME_OVER_COUNT);
}

void GameOverClass::gameClearRequest() {
    if (isGameEnd()) return;
    gameOverKind = GameOverKind::GameClear;
    gameEndRequest(GAME_CLEAR_COUNT);
}

void GameOverClass::gameEndRequest(int32_t frames) {
    sceneStopCount = frames;
    soundManager->bgmStop();
    battleScene->lineOfFire->reloadStart();
}

// Meant for use after a request: from 30 the 30th call returns true, but from the initial 0 the
// very first would.
bool GameOverClass::update() { return --sceneStopCount <= 0; }

}  // namespace sproutfall::scene::battle::system
