/*
 * Starts the shared AppearanceFall on entry, asks it once per update whether the onion has landed,
 * and then enters GetDown.
 */
#include "sproutfall/scene/battle/enemy/_EnemyOnion/Appearance.h"

#include "sproutfall/scene/battle/enemy/EnemyOnion.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

Appearance::Appearance(EnemyOnion& owner) { fall.start(owner); }

void Appearance::execute(EnemyOnion& owner) {
    if (fall.landed(owner)) owner.setAiState<GetDown>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
