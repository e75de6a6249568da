/*
 * Passes on to Move at its first execute and changes nothing else on the onion itself.
 */
#include "sproutfall/scene/battle/enemy/_EnemyOnion/AngleChange.h"

#include "sproutfall/scene/battle/enemy/EnemyOnion.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

AngleChange::AngleChange(EnemyOnion&) {}

void AngleChange::execute(EnemyOnion& owner) { owner.setAiState<Move>(); }

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
