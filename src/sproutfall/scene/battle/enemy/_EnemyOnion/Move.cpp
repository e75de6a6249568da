#include "sproutfall/scene/battle/enemy/_EnemyOnion/Move.h"

#include "sproutfall/scene/battle/enemy/EnemyOnion.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

Move::Move(EnemyOnion& owner) {
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    owner.calcAnimusPoint();
    bx = owner.animusPoint.x;
    by = owner.animusPoint.y;
    up = owner.basicSpeed / EnemyOnion::SLOW_DOWN;
    down = EnemyOnion::MOVE_TIME - up;
}

void Move::execute(EnemyOnion& owner) {
    ++count;
    if (count <= up)
        rampSpeed += EnemyOnion::SLOW_DOWN;
    else if (count > down)
        rampSpeed -= EnemyOnion::SLOW_DOWN;
    // A side wall turned it round in the last update: the rest of the walk is mirrored.
    if ((owner.animusPoint.x < 0 && bx > 0) || (owner.animusPoint.x > 0 && bx < 0)) bx = -bx;
    owner.animusPoint = {bx * rampSpeed, by * rampSpeed};
    if (count >= EnemyOnion::MOVE_TIME) owner.setAiState<Attack>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
