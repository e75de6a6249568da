/*
 * Starts the fall on entry and asks it on each update whether the pumpkin is down, which brings on
 * GetDown.
 */
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/Appearance.h"

#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

Appearance::Appearance(EnemyPumpkin& owner) { fall.start(owner); }

void Appearance::execute(EnemyPumpkin& owner) {
    if (fall.landed(owner)) owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
