/*
 * Turns a landed bean Normal and readies its bomb on entry, then only counts until AngleChange
 * takes over.
 */
#include "sproutfall/scene/battle/enemy/_EnemyBean/GetDown.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

GetDown::GetDown(EnemyBean& owner) : countLimit(30) {
    owner.state = EnemyStateKind::Normal;
    // Comes after the state is set, so that the view order is told Normal and not the state of the
    // fall.
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Pop, false);
    // Its bomb is armour: hits on it show as on armour.
    owner.possessionBomb->bombHitEffectKindTransmission(HitEffectKind::Armor);
    owner.possessionBomb->changeFlagReady();
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Land02));
}

void GetDown::execute(EnemyBean& owner) {
    // The count is 1 after the first call, so the 30th call makes the change.
    if (++count >= countLimit) owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
