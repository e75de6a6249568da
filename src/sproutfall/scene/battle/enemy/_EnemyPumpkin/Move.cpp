/*
 * The velocity is set once, on entry; execute does nothing, so no later step here would correct
 * it.
 */
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/Move.h"

#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

Move::Move(EnemyPumpkin& owner) {
    owner.changeAnime(EnemyAnimeKind::Walk, false);
    owner.calcAnimusPoint();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
