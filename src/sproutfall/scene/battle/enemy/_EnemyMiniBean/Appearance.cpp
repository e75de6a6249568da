/*
 * Places one mini bean of a split and works out its walking velocity; its first update readies the
 * bomb and then throws or enters Move.
 */
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/Appearance.h"

#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

Appearance::Appearance(EnemyMiniBean& owner) {
    owner.state = EnemyStateKind::Appearance;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Wait, false);
    owner.calcWalkAnglePoint(owner.walkAngleRadian);
    owner.calcAnimusPoint();
    // Kept on the owner because Move's constructor takes its velocity from this copy.
    owner.storingAnimusPoint = owner.animusPoint;
    // Number 1 stays on the spot. With an xDifference of 20, number 0 is shifted by +20 and number
    // 2 by -20.
    owner.point.x -= owner.setup->xDifference * (owner.makeNumber - 1);
    owner.z = owner.setup->z;
    owner.animusZ = 0;
}

void Appearance::execute(EnemyMiniBean& owner) {
    owner.possessionBomb->changeFlagReady();
    if (owner.setup->enemyBeanSteatKind == EnemyStateKind::Shoot)
        owner.enemyMiniBeanThrow();
    else
        owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
