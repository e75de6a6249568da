/*
 * Plays the landing once, from its constructor, then counts updates. When the count is full the
 * boss turns Normal, the battle changes to boss mode and FormationChange takes over.
 */
#include "sproutfall/scene/battle/enemy/_BossRomanesca/GetDown.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

GetDown::GetDown(BossRomanesca& owner) : countLimit(50) {
    owner.changeAnime(BossAnimeKind::Pop, false);
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::ShootHitHarpoon));
    owner.battleScene->screenShakesComparison(30);
    owner.battleScene->bossGauge->bossGaugeStart(owner.bossStamina);
}

void GetDown::execute(BossRomanesca& owner) {
    // The count is raised before the test, so 49 calls return here and the 50th, with 50 < 50
    // false, goes on.
    if (++count < countLimit) return;
    owner.state = BossStateKind::Normal;
    owner.battleScene->bossModeChange();
    owner.setAiState<FormationChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
