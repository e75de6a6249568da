/*
 * Entry makes the onion a normal enemy and readies its bomb at once; execute then only counts, and
 * picks the next state by whether the course is manual.
 */
#include "sproutfall/scene/battle/enemy/_EnemyOnion/GetDown.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

GetDown::GetDown(EnemyOnion& owner) : countLimit(25) {
    owner.state = EnemyStateKind::Normal;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Pop, false);
    owner.possessionBomb->changeFlagReady();
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Land01));
}

void GetDown::execute(EnemyOnion& owner) {
    // The count is raised before the test, so with a limit of 25 the 25th call changes the state.
    if (++count < countLimit) return;
    if (owner.manualType)
        owner.setAiState<AngleChange>();
    else
        owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
