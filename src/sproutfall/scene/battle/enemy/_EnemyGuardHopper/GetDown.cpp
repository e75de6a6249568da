/*
 * Performs the landing once, in the constructor, and then only counts until AngleChange starts the
 * first hop.
 */
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/GetDown.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

GetDown::GetDown(EnemyGuardHopper& owner) : countLimit(24) {
    owner.state = EnemyStateKind::Normal;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Pop, false);
    // The hit effect is handed over before the bomb is readied, so the first hit that counts
    // already shows as on armour.
    owner.possessionBomb->bombHitEffectKindTransmission(HitEffectKind::Armor);
    owner.possessionBomb->changeFlagReady();
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Land01));
}

void GetDown::execute(EnemyGuardHopper& owner) {
    // Raised before the test: the first call makes it 1 and the 24th makes the change.
    if (++count >= countLimit) owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
