/*
 * Clears the last hop's velocity and height and draws a new heading, unless the hopper is manual,
 * then enters Move.
 */
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AngleChange.h"

#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

AngleChange::AngleChange(EnemyGuardHopper&) {}

void AngleChange::execute(EnemyGuardHopper& owner) {
    if (!owner.manualType) {
        owner.animusPoint = {0, 0};
        owner.z = 0;
        owner.basicAngle = owner.calcWalkAngleRadian(EnemyGuardHopper::RANDOM_ANGLE_ROTATION);
        owner.calcWalkAnglePoint(owner.basicAngle);
        // Follows the new heading and comes before Move, whose constructor calls calcAnimusPoint.
        owner.calcAvoidWallRate();
    }
    owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
