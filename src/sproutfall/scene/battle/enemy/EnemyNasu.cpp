/*
 * Gives the bonus runner its numbers and clip, and leaves its behaviour to AI state objects.
 * startAiState enters Appearance, and from then on commandNormal executes whichever state is
 * current. Recovery from damage goes through resetDamage, which enters AngleChange instead, so the
 * entrance is not made again. Death adds a caption and points.
 */
#include "sproutfall/scene/battle/enemy/EnemyNasu.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/system/GameScore.h"

namespace sproutfall::scene::battle::enemy {

EnemyNasu::EnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {}

void EnemyNasu::initializeStatus() {
    kind = EnemyClassKind::Nasu;
    enemyScale = 1;
    shadowScale = 2;
    explosionR = 100;
    attainFrame = 0;
    shootFrame = 0;
    walkAngleRadian = 0;
    basicSpeed = 6;
    enemyStamina = 0;
    avoidWallRate = 0;
    antiKnockBack = 0.01;
    antiBind = 100;
    partPoint = {0, 0};
    partCount = 2;
    partSize = 30;
    partWeight = 15;
    corpseCount = 52;
    // Goes with the empty commandWall: the straight run takes no notice of walls.
    wallThrough = true;
}

std::shared_ptr<clipweave::LogicClip> EnemyNasu::createLogicClip() {
    enemyNasuLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyNasu);
    return enemyNasuLogicClip;
}

void EnemyNasu::startAiState() { setAiState<_EnemyNasu::Appearance>(); }

void EnemyNasu::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    setAiState<_EnemyNasu::AngleChange>();
}

void EnemyNasu::commandDead() {
    // Caption and score are separate calls, so both must name the same kind for the text shown to
    // match the points paid.
    battleScene->createComboEffectObject(
        std::make_shared<effect::ComboEffect>(effect::ComboEffectKind::Bonus, getHitAreaPoint(), "no"));
    battleScene->gameScore->calcBonusScore(effect::ComboEffectKind::Bonus);
}

}  // namespace sproutfall::scene::battle::enemy
