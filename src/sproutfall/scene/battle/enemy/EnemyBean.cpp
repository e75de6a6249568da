/*
 * Splits the bean into three mini beans along two paths, a hit on its armour and the arrival at
 * the defence line, and leaves its walking to AI state objects run through commandNormal. Both
 * paths remove the bomb, build a MiniBeanSetup from the bean as it stands and only then call
 * split, which raises the request in createInstans. The state held while the setup is built
 * differs between the two, so the order of those lines matters.
 */
#include "sproutfall/scene/battle/enemy/EnemyBean.h"

#include <numbers>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

EnemyBean::EnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {}

void EnemyBean::initializeStatus() {
    kind = EnemyClassKind::Bean;
    enemyScale = 1;
    shadowScale = 2;
    explosionR = 100;
    attainFrame = 35;
    // With attainFrame added at the start this becomes 35 + 1 = 36.
    shootFrame = 1;
    walkAngleRadian = 90 * std::numbers::pi / 180;
    basicSpeed = 2;
    enemyStamina = 1;
    avoidWallRate = 0.5;
    // Each damage step keeps 0.7 x 0.6 = 0.42 of the push.
    antiKnockBack = 0.6;
    antiBind = 30;
    partPoint = {0, 0};
    partCount = 0;
    partSize = 0;
    partWeight = 0;
    corpseCount = 55;
}

std::shared_ptr<clipweave::LogicClip> EnemyBean::createLogicClip() {
    enemyBeanLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyBean);
    return enemyBeanLogicClip;
}

// aiState is null until this runs, so it has to come before the first commandNormal, which calls
// through it.
void EnemyBean::startAiState() { setAiState<_EnemyBean::Appearance>(); }

void EnemyBean::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    setAiState<_EnemyBean::AngleChange>();
}

void EnemyBean::commandBombConfirmation() {
    const auto& hits = possessionBomb->hitAttackAreaList;
    if (hits.empty()) return;
    // The first hit, unless a later one was a line: the last line wins.
    std::shared_ptr<attack::AttackArea> area = hits.front();
    for (size_t i = 1; i < hits.size(); ++i)
        if (!hits[i]->isCircle()) area = hits[i];
    if (!area->isCircle() || possessionBomb->allExplosionDamage) {
        battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Splash01_03));
        changeAnime(EnemyAnimeKind::Corpse, false);
        state = EnemyStateKind::Corpse;
        enemyViewOrder->callEnemyState(state);
        possessionBomb->changeRemove();
        calcEffectRemove();
        // Recorded as a corpse: its mini beans walk.
        miniBeanSetup = std::make_shared<MiniBeanSetup>(*this);
        split();
        return;
    }
    calcDamage(area);
}

void EnemyBean::commandThrow() {
    battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Splash01_03));
    possessionBomb->changeRemove();
    calcEffectRemove();
    // Set for the setup built below; the view is not told of this state here, only of Corpse once
    // the split is done.
    state = EnemyStateKind::Shoot;
    // Recorded at the line: its mini beans throw in their first frame.
    miniBeanSetup = std::make_shared<MiniBeanSetup>(*this);
    split();
    changeAnime(EnemyAnimeKind::Corpse, false);
    state = EnemyStateKind::Corpse;
    enemyViewOrder->callEnemyState(state);
}

void EnemyBean::split() {
    createInstans = EnemyCreateInstance::MiniBean;
    // The three arrivals are reported before the bean's own exit, so the screen's count goes up by
    // two without dipping in between.
    for (int32_t i = 0; i < MINI_BEAN_MAX_COUNT; ++i) battleScene->screenEnemyAppearance();
    battleScene->screenEnemyExit();
}

}  // namespace sproutfall::scene::battle::enemy
