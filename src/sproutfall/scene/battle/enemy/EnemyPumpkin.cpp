/*
 * Sets up the heavy walker and moves it between AI states. startAiState begins with Appearance,
 * commandNormal executes the current state, and commandThrow switches to Shoot and releases the
 * carried bomb.
 */
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"

namespace sproutfall::scene::battle::enemy {

EnemyPumpkin::EnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {}

void EnemyPumpkin::initializeStatus() {
    kind = EnemyClassKind::Pumpkin;
    enemyScale = 1;
    shadowScale = 2;
    explosionR = 100;
    attainFrame = 80;
    shootFrame = 2;
    // Written in degrees and stored in radians: 90 becomes about 1.571.
    walkAngleRadian = 90 * std::numbers::pi / 180;
    basicSpeed = 4;
    enemyStamina = 0;
    avoidWallRate = 0.5;
    antiKnockBack = 0.01;
    antiBind = 100;
    partPoint = {0, 0};
    partCount = 3;
    partSize = 30;
    partWeight = 15;
    corpseCount = 55;
}

std::shared_ptr<clipweave::LogicClip> EnemyPumpkin::createLogicClip() {
    enemyPumpkinLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(
        allExplosionBomb ? Resolver::EnemyPumpkinLast : Resolver::EnemyPumpkin);
    return enemyPumpkinLogicClip;
}

void EnemyPumpkin::startAiState() { setAiState<_EnemyPumpkin::Appearance>(); }

// Enters AngleChange rather than Appearance, so an enemy already on the field does not fall in
// again. The state is set first because the view is passed that same field.
void EnemyPumpkin::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    setAiState<_EnemyPumpkin::AngleChange>();
}

void EnemyPumpkin::commandThrow() {
    state = EnemyStateKind::Shoot;
    // The bomb leaves from where the clip's marker holds it: the marker's offset is scaled to the
    // body, then added to the height z, while point.y stays the ground position.
    possessionBomb->changeBombThrow(point.y, z + clipweave::Marker(markerBomb).y() * enemyScale);
}

}  // namespace sproutfall::scene::battle::enemy
