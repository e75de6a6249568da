/*
 * Halts the mini bean while WAIT_TIME counts down, then calls hop and returns to Move.
 */
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/Wait.h"

#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

Wait::Wait(EnemyMiniBean& owner) : count(EnemyMiniBean::WAIT_TIME) {
    owner.changeAnime(EnemyAnimeKind::Wait, false);
    // Only the current velocity is cleared; storingAnimusPoint still holds the one Move puts back.
    owner.animusPoint = {0, 0};
}

void Wait::execute(EnemyMiniBean& owner) {
    --count;
    if (count > 0) return;
    owner.hop();
    owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
