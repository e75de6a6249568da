/*
 * Gives a pumpkin without a manual course its walking direction, then hands over to Move in the
 * same call.
 */
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AngleChange.h"

#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

AngleChange::AngleChange(EnemyPumpkin&) {}

void AngleChange::execute(EnemyPumpkin& owner) {
    if (!owner.manualType) {
        owner.animusPoint = {0, 0};
        owner.basicAngle = owner.calcWalkAngleRadian(EnemyPumpkin::RANDOM_ANGLE_ROTATION);
        // Must follow the line above, since it works from the angle just drawn.
        owner.calcWalkAnglePoint(owner.basicAngle);
    }
    owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
