#include "sproutfall/scene/battle/enemy/_BossRomanesca/Damage.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

Damage::Damage(BossRomanesca& owner) {
    owner.waitCount = 52;
    owner.changeAnime(BossAnimeKind::Damage, true);
    owner.animusPoint = {0, -10};
    owner.battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::HitBossVoice));
}

void Damage::execute(BossRomanesca& owner) {
    --owner.waitCount;
    // The AI sleeps through the damage window, so its first step finds it over.
    if (owner.state != BossStateKind::Damage) owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
