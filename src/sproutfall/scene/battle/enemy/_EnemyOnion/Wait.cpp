#include "sproutfall/scene/battle/enemy/_EnemyOnion/Wait.h"

#include "sproutfall/scene/battle/enemy/EnemyOnion.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

// The pose kind is left as it is: after an attack the attack's section runs on.
Wait::Wait(EnemyOnion& owner) {
    owner.changeAnime(EnemyAnimeKind::Wait, false);
    owner.animusPoint = {0, 0};
}

void Wait::execute(EnemyOnion& owner) {
    if (++count >= EnemyOnion::WAIT_TIME) owner.setAiState<Attack>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
