/*
 * Sets the tomato's numbers, picks its timeline and chooses where its chain of AI states begins. A
 * new tomato enters at Appearance and one recovering from damage at AngleChange; from there
 * commandNormal runs the current state's step. The throw sets Shoot and hands the bomb its start
 * height.
 */
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"

namespace sproutfall::scene::battle::enemy {

EnemyTomato::EnemyTomato(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {}

void EnemyTomato::initializeStatus() {
    kind = EnemyClassKind::Tomato;
    enemyScale = 1;
    shadowScale = 2;
    explosionR = 80;
    attainFrame = 120;
    shootFrame = 1;
    walkAngleRadian = 55 * std::numbers::pi / 180;
    basicSpeed = 2;
    enemyStamina = 0;
    avoidWallRate = 0.5;
    antiKnockBack = 1;
    antiBind = 10;
    partPoint = {0, 0};
    partCount = 1;
    partSize = 20;
    partWeight = 15;
    corpseCount = 0;
    countMove = 90;
    countWait = 50;
}

std::shared_ptr<clipweave::LogicClip> EnemyTomato::createLogicClip() {
    enemyTomatoLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(
        allExplosionBomb ? Resolver::EnemyTomatoLast : Resolver::EnemyTomato);
    return enemyTomatoLogicClip;
}

void EnemyTomato::startAiState() { setAiState<_EnemyTomato::Appearance>(); }

void EnemyTomato::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    // Restarts at the turn, not at Appearance, so a tomato that was hit does not fall in again.
    setAiState<_EnemyTomato::AngleChange>();
}

void EnemyTomato::commandThrow() {
    state = EnemyStateKind::Shoot;
    // With z -10, a marker y of -20 and scale 1, the bomb gets the height -30.
    possessionBomb->changeBombThrow(point.y, z + clipweave::Marker(markerBomb).y() * enemyScale);
}

}  // namespace sproutfall::scene::battle::enemy
