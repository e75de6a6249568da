/*
 * Supplies the numbers and the clip that make a guarded hopper into this kind; the behaviour
 * itself is inherited from EnemyGuardHopper, which is why no AI state is entered here.
 */
#include "sproutfall/scene/battle/enemy/EnemyPepper.h"

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"

namespace sproutfall::scene::battle::enemy {

EnemyPepper::EnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan) : EnemyGuardHopper(plan) {}

void EnemyPepper::initializeStatus() {
    kind = EnemyClassKind::Pepper;
    enemyScale = 1;
    shadowScale = 3;
    explosionR = 120;
    attainFrame = 100;
    shootFrame = 5;
    walkAngleRadian = 45 * std::numbers::pi / 180;
    basicSpeed = 6;
    enemyStamina = 1;
    avoidWallRate = 0.5;
    antiKnockBack = 0.8;
    antiBind = 20;
    partPoint = {0, 0};
    partCount = 2;
    partSize = 32;
    partWeight = 18;
    corpseCount = 15;
}

// allExplosionBomb must be settled before this call, since the clip is chosen once here. The typed
// pointer is kept as a member and the same clip is returned.
std::shared_ptr<clipweave::LogicClip> EnemyPepper::createLogicClip() {
    enemyPepperLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(
        allExplosionBomb ? Resolver::EnemyPepperLast : Resolver::EnemyPepper);
    return enemyPepperLogicClip;
}

}  // namespace sproutfall::scene::battle::enemy
