/*
 * Entry makes the pumpkin a normal enemy with its bomb ready; execute only counts the stand down
 * and then moves on to AngleChange.
 */
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/GetDown.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

GetDown::GetDown(EnemyPumpkin& owner) : countLimit(30) {
    owner.state = EnemyStateKind::Normal;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Pop, false);
    owner.possessionBomb->changeFlagReady();
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Land02));
}

void GetDown::execute(EnemyPumpkin& owner) {
    // The 30th call moves on. A manual pumpkin takes the same way, as AngleChange itself leaves
    // its heading alone.
    if (++count >= countLimit) owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
