#include "sproutfall/scene/battle/enemy/EnemyPaprika.h"

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"

namespace sproutfall::scene::battle::enemy {

EnemyPaprika::EnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan) : EnemyGuardHopper(plan) {
    // No cut-in exists for its kind; a plan that asks for one is refused by the plan check, and
    // one made by hand is shown none.
    cutinType = false;
}

void EnemyPaprika::initializeStatus() {
    kind = EnemyClassKind::Paprika;
    enemyScale = 0.66;
    shadowScale = 2;
    explosionR = 260;
    attainFrame = 100;
    shootFrame = 5;
    walkAngleRadian = 45 * std::numbers::pi / 180;
    basicSpeed = 6;
    enemyStamina = 1;
    avoidWallRate = 0.5;
    antiKnockBack = 0.1;
    antiBind = 100;
    partPoint = {0, 0};
    partCount = 2;
    partSize = 22;
    partWeight = 24;
    corpseCount = 15;
}

std::shared_ptr<clipweave::LogicClip> EnemyPaprika::createLogicClip() {
    enemyPaprikaLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyPaprika);
    return enemyPaprikaLogicClip;
}

}  // namespace sproutfall::scene::battle::enemy
