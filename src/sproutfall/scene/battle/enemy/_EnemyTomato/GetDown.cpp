/*
 * Entry makes the tomato a normal enemy with its bomb ready; execute only counts the stand down
 * and then moves on to AngleChange.
 */
#include "sproutfall/scene/battle/enemy/_EnemyTomato/GetDown.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

GetDown::GetDown(EnemyTomato& owner) : countLimit(30) {
    owner.state = EnemyStateKind::Normal;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Pop, false);
    owner.possessionBomb->changeFlagReady();
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Land01));
}

void GetDown::execute(EnemyTomato& owner) {
    // The 30th call moves on. A manual tomato takes the same way, as AngleChange itself leaves its
    // direction alone.
    if (++count >= countLimit) owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
