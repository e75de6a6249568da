/*
 * Gives a tomato without a manual course its next direction, then hands over to Move in the same
 * call.
 */
#include "sproutfall/scene/battle/enemy/_EnemyTomato/AngleChange.h"

#include "sproutfall/scene/battle/enemy/EnemyTomato.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

AngleChange::AngleChange(EnemyTomato&) {}

void AngleChange::execute(EnemyTomato& owner) {
    // A manual tomato skips the whole block, so Move starts from its old angle.
    if (!owner.manualType) {
        owner.animusPoint = {0, 0};
        owner.basicAngle = owner.calcWalkAngleRadian(EnemyTomato::RANDOM_ANGLE_ROTATION);
        owner.calcWalkAnglePoint(owner.basicAngle);
        owner.calcAvoidWallRate();
    }
    owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
