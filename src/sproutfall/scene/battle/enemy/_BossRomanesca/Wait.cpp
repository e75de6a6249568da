#include "sproutfall/scene/battle/enemy/_BossRomanesca/Wait.h"

#include "sproutfall/scene/battle/enemy/BossRomanesca.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

Wait::Wait(BossRomanesca& owner) { owner.animusPoint = {0, 0}; }

void Wait::execute(BossRomanesca& owner) {
    if (--owner.waitCount <= 0) owner.changeAnime(BossAnimeKind::Wait, false);
    // Only here does the boss look whether the spawner is done with its formation.
    if (!owner.formationFlag) owner.setAiState<FormationChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
