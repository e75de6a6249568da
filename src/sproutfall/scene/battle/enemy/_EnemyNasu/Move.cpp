#include "sproutfall/scene/battle/enemy/_EnemyNasu/Move.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyNasu.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

// Its chance to turn back is nil, but the check draws all the same.
Move::Move(EnemyNasu& owner) {
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    owner.calcAnimusPoint();
}

void Move::execute(EnemyNasu& owner) {
    const bool gone =
        owner.displayReverse > 0 ? owner.point.x >= owner.removePointX : owner.point.x <= owner.removePointX;
    if (!gone) return;
    // Off the field: the battle takes it and its bomb away, with no kill.
    owner.state = EnemyStateKind::ForceDelete;
    owner.battleScene->screenEnemyExit();
    owner.calcEffectRemove();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
