/*
 * Stops the hopper on the ground and counts up to WAIT_TIME, then goes to AngleChange for the next
 * hop.
 */
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/Wait.h"

#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

Wait::Wait(EnemyGuardHopper& owner) {
    owner.changeAnime(EnemyAnimeKind::Wait, false);
    owner.animusPoint = {0, 0};
    owner.z = 0;
}

void Wait::execute(EnemyGuardHopper& owner) {
    ++count;
    // The guard is asked at this count, not on entry, so one lost earlier in the wait gets the
    // unguarded section.
    if (count == 25) owner.guardChangeAnime(owner.guardUp() ? "waitGuard2" : "wait2");
    if (count >= EnemyGuardHopper::WAIT_TIME) owner.setAiState<AngleChange>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
