/*
 * Walks at the velocity stored on the owner while MOVE_TIME counts down, then enters Wait.
 */
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/Move.h"

#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

Move::Move(EnemyMiniBean& owner) : count(EnemyMiniBean::MOVE_TIME) {
    owner.state = EnemyStateKind::Normal;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    owner.animusPoint = owner.storingAnimusPoint;
}

void Move::execute(EnemyMiniBean& owner) {
    --count;
    // Saved before the change of state, since Wait's constructor zeroes animusPoint and the next
    // Move reads this copy.
    owner.storingAnimusPoint = owner.animusPoint;
    if (count <= 0) owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
