/*
 * Gives a planned enemy fixed numbers and one of two timelines, with no AI steps of its own. Start
 * and recovery from damage both go straight to Normal and tell the view, while the throw sets
 * Shoot and hands the bomb its start point.
 */
#include "sproutfall/scene/battle/enemy/EnemyStandIn.h"

#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"

namespace sproutfall::scene::battle::enemy {

EnemyStandIn::EnemyStandIn(const std::shared_ptr<stage::EnemyPlan>& plan, std::string key_, std::string lastKey_)
    : Enemy(plan), key(std::move(key_)), lastKey(std::move(lastKey_)) {}

void EnemyStandIn::initializeStatus() {
    shadowScale = 2;
    explosionR = 80;
    attainFrame = 120;
    shootFrame = 1;
    antiKnockBack = 1;
    antiBind = 10;
    partCount = 1;
    partSize = 20;
    partWeight = 15;
}

std::shared_ptr<clipweave::LogicClip> EnemyStandIn::createLogicClip() {
    return feedbackContainer->getLogicClipVo()->getLogicClip(allExplosionBomb ? lastKey : key);
}

void EnemyStandIn::startAiState() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
}

void EnemyStandIn::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
}

void EnemyStandIn::commandThrow() {
    state = EnemyStateKind::Shoot;
    // The marker's offset grows with the enemy, but z does not: z -10, marker y -20 and scale 2
    // give -50.
    possessionBomb->changeBombThrow(point.y, z + clipweave::Marker(markerBomb).y() * enemyScale);
}

}  // namespace sproutfall::scene::battle::enemy
