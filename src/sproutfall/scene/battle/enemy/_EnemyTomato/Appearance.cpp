/*
 * Starts the fall on entry and asks it on each update whether the tomato is down, which brings on
 * GetDown.
 */
#include "sproutfall/scene/battle/enemy/_EnemyTomato/Appearance.h"

#include "sproutfall/scene/battle/enemy/EnemyTomato.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

Appearance::Appearance(EnemyTomato& owner) { fall.start(owner); }

void Appearance::execute(EnemyTomato& owner) {
    if (fall.landed(owner)) owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
