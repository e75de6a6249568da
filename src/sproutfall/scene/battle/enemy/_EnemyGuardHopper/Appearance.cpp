#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/Appearance.h"

#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

Appearance::Appearance(EnemyGuardHopper& owner) { fall.start(owner); }

void Appearance::execute(EnemyGuardHopper& owner) {
    if (!fall.landed(owner)) return;
    // Its hop gravity takes over now: left with the fall's speed it would bounce off the ground.
    owner.animusZ = 0;
    owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
