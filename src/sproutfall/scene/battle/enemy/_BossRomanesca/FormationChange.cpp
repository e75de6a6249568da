/*
 * Moves the boss to its next formation on entry. The new value is stored before
 * passChangeFormation is called, so the battle receives a boss that already holds it. The first
 * execute then leaves for Attack or Walk.
 */
#include "sproutfall/scene/battle/enemy/_BossRomanesca/FormationChange.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

FormationChange::FormationChange(BossRomanesca& owner) {
    owner.waitCount = 0;
    owner.changeAnime(BossAnimeKind::Wait, false);
    owner.formationFlag = true;
    owner.bossFormation = owner.nextFormation();
    owner.battleScene->passChangeFormation(owner.sharedAs<Boss>());
}

void FormationChange::execute(BossRomanesca& owner) {
    if (owner.bossRomanescaAttackFormation())
        owner.setAiState<Attack>();
    else
        owner.setAiState<Walk>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
