/*
 * Takes the direction Appearance chose as the heading and enters Move.
 */
#include "sproutfall/scene/battle/enemy/_EnemyNasu/AngleChange.h"

#include "sproutfall/scene/battle/enemy/EnemyNasu.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

AngleChange::AngleChange(EnemyNasu&) {}

void AngleChange::execute(EnemyNasu& owner) {
    owner.animusPoint = {0, 0};
    // Appearance set this to 0 or pi, so the course is level and no angle is drawn.
    owner.basicAngle = owner.walkAngleRadian;
    owner.calcWalkAnglePoint(owner.basicAngle);
    owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
