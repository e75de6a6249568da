/*
 * Launches a hop and keeps its ground velocity in basicVX and basicVY, which are written back in
 * each update until the hop ends in Wait.
 */
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/Move.h"

#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

Move::Move(EnemyGuardHopper& owner) {
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    owner.calcAnimusPoint();
    basicVX = owner.animusPoint.x;
    basicVY = owner.animusPoint.y;
    owner.animusZ = EnemyGuardHopper::JUMP_SPEED;
    owner.z = EnemyGuardHopper::JUMP_SPEED;
}

void Move::execute(EnemyGuardHopper& owner) {
    ++count;
    if (count == 4 && !owner.guardUp()) owner.guardChangeAnime("walkLoop");
    if (count == 26) owner.guardChangeAnime(owner.guardUp() ? "walkGuard2" : "walk2");
    // Opposite signs mean that x was mirrored outside this state. With basicVX 3 and x now -3,
    // basicVX becomes -3; an x of 0 flips nothing. This has to come before the next line, which
    // overwrites x.
    if ((owner.animusPoint.x < 0 && basicVX > 0) || (owner.animusPoint.x > 0 && basicVX < 0)) basicVX = -basicVX;
    owner.animusPoint = {basicVX, basicVY};
    if (count < EnemyGuardHopper::MOVE_TIME) return;
    owner.z = 0;
    owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
