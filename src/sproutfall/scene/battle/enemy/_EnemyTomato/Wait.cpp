/*
 * Stops the tomato and fixes the length of its stand on entry, then counts up to it and goes back
 * to AngleChange.
 */
#include "sproutfall/scene/battle/enemy/_EnemyTomato/Wait.h"

#include <cmath>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

Wait::Wait(EnemyTomato& owner) {
    owner.changeAnime(EnemyAnimeKind::Wait, false);
    owner.animusPoint = {0, 0};
    // A manual tomato takes the middle of the range and uses up no draw.
    const double spread = owner.manualType ? 0.5 : owner.mersenne->nextReal();
    length = int32_t(std::floor(owner.countWait + EnemyTomato::RANDOM_WAIT_COUNT * spread));
}

void Wait::execute(EnemyTomato& owner) {
    if (++count >= length) owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
