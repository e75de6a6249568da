/*
 * Gives a bean that is not manual a new heading, then passes it on to Move.
 */
#include "sproutfall/scene/battle/enemy/_EnemyBean/AngleChange.h"

#include "sproutfall/scene/battle/enemy/EnemyBean.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

AngleChange::AngleChange(EnemyBean&) {}

void AngleChange::execute(EnemyBean& owner) {
    if (!owner.manualType) {
        owner.animusPoint = {0, 0};
        owner.basicAngle = owner.calcWalkAngleRadian(EnemyBean::RANDOM_ANGLE_ROTATION);
        owner.calcWalkAnglePoint(owner.basicAngle);
    }
    // Comes after the heading is set, because Move's constructor calls calcAnimusPoint.
    owner.setAiState<Move>();
}

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
