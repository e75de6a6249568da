/*
 * Sets up the ranged attacker and links its AI states to its clip. The current state runs through
 * commandNormal, while enemyOnionAnimeKind holds the pose that commandChangeAnime puts in place of
 * a plain wait. The bomb it carries is thrown by commandThrow, apart from the shots it lobs.
 */
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"

namespace sproutfall::scene::battle::enemy {

EnemyOnion::EnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {}

void EnemyOnion::initializeStatus() {
    kind = EnemyClassKind::Onion;
    // Must be set before createInstansPoint, which is scaled by it.
    enemyScale = 1;
    shadowScale = 2;
    explosionR = 120;
    attainFrame = 60;
    shootFrame = 1;
    walkAngleRadian = 35 * std::numbers::pi / 180;
    basicSpeed = 2.5;
    enemyStamina = 0;
    avoidWallRate = 0.5;
    antiKnockBack = 1;
    antiBind = 10;
    partPoint = {0, 0};
    partCount = 2;
    partSize = 28;
    partWeight = 25;
    corpseCount = 55;
    // Its shots leave from its hands, 94 above its feet.
    createInstansPoint = {0, -94 * enemyScale};
    enemyOnionAnimeKind = EnemyOnionAnimeKind::Wait;
}

std::shared_ptr<clipweave::LogicClip> EnemyOnion::createLogicClip() {
    enemyOnionLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(allExplosionBomb ? Resolver::EnemyOnionLast
                                                                                             : Resolver::EnemyOnion);
    return enemyOnionLogicClip;
}

void EnemyOnion::startAiState() { setAiState<_EnemyOnion::Appearance>(); }

void EnemyOnion::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    // Recovery skips Appearance: a manual course resumes with a new walk, otherwise the standing
    // cycle restarts from its wait.
    if (manualType)
        setAiState<_EnemyOnion::AngleChange>();
    else
        setAiState<_EnemyOnion::Wait>();
}

void EnemyOnion::commandThrow() {
    state = EnemyStateKind::Shoot;
    // The marker's height is in clip units, so it is scaled before z is added: z 0, marker -50 and
    // scale 1 give -50.
    possessionBomb->changeBombThrow(point.y, z + clipweave::Marker(markerBomb).y() * enemyScale);
}

std::string EnemyOnion::commandChangeAnime(const std::string& section) {
    // Other sections pass unchanged; a wait requested during AttackWait becomes "attackWait".
    if (section != EnemyAnimeKind::sectionName(EnemyAnimeKind::Wait)) return section;
    return EnemyOnionAnimeKind::sectionName(enemyOnionAnimeKind);
}

}  // namespace sproutfall::scene::battle::enemy
