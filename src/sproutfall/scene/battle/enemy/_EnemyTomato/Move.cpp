#include "sproutfall/scene/battle/enemy/_EnemyTomato/Move.h"

#include <cmath>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

Move::Move(EnemyTomato& owner) {
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    // Unless manual, one more chance to turn back towards the middle (a draw).
    owner.calcAnimusPoint();
    vx = owner.animusPoint.x;
    vy = owner.animusPoint.y;
    if (owner.manualType) {
        length = owner.countMove + EnemyTomato::RANDOM_MOVE_COUNT;
    } else {
        const double r = owner.mersenne->nextReal();
        length = int32_t(std::floor(owner.countMove + EnemyTomato::RANDOM_MOVE_COUNT * (2 * r - 1)));
    }
    up = owner.basicSpeed / EnemyTomato::SLOW_DOWN;
    down = length - up;
}

void Move::execute(EnemyTomato& owner) {
    ++count;
    if (count <= up)
        rampSpeed += EnemyTomato::SLOW_DOWN;
    else if (count > down)
        rampSpeed -= EnemyTomato::SLOW_DOWN;
    // A side wall turned the tomato round in the last update: the rest of the walk is mirrored.
    if ((owner.animusPoint.x < 0 && vx > 0) || (owner.animusPoint.x > 0 && vx < 0)) vx = -vx;
    owner.animusPoint = {vx * rampSpeed, vy * rampSpeed};
    if (count >= length) owner.setAiState<Wait>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
