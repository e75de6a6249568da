/*
 * Sets up a small bean from the bean's split data, makes it hop along a heading fixed at the
 * start, and hands its bomb over when it throws. The AI states drive the walk, and hop() and
 * calcGravity() share animusZ and z for the vertical motion. After the throw the bean is removed
 * at once and its bomb flies on alone.
 */
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"

namespace sproutfall::scene::battle::enemy {

namespace {
// Stands on the bean's spot, never manual, never with a cut-in or the last bomb.
std::shared_ptr<stage::EnemyPlan> planOf(const MiniBeanSetup& setup) {
    return std::make_shared<stage::EnemyPlan>(EnemyClassKind::MiniBean, setup.displayReverse, setup.point.x,
                                              setup.point.y, setup.point.x + 1, setup.point.y + 1, false);
}
}  // namespace

// The base class is built first, so planOf reads the setup before the pointer is moved into the
// member.
EnemyMiniBean::EnemyMiniBean(std::shared_ptr<MiniBeanSetup> setup_, int32_t makeNumber_)
    : Enemy(planOf(*setup_)), setup(std::move(setup_)), makeNumber(makeNumber_) {}

void EnemyMiniBean::initializeStatus() {
    kind = EnemyClassKind::MiniBean;
    enemyScale = 1;
    shadowScale = 3;
    explosionR = 80;
    attainFrame = 47;
    shootFrame = 1;
    // Number 1 walks at the setup's angle itself. With an angle of 1.5 and a difference of 0.3,
    // number 0 gets 1.2 and number 2 gets 1.8.
    walkAngleRadian = setup->angle + setup->angleDifference * (makeNumber - 1);
    basicSpeed = 6;
    // Without stamina the bomb is never armour, so the first valid hit sets it off.
    enemyStamina = 0;
    avoidWallRate = 0;
    antiKnockBack = 1;
    antiBind = 10;
    partPoint = {0, 0};
    partCount = 1;
    partSize = 25;
    partWeight = 15;
    corpseCount = 0;
}

std::shared_ptr<clipweave::LogicClip> EnemyMiniBean::createLogicClip() {
    enemyMiniBeanLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyMiniBean);
    return enemyMiniBeanLogicClip;
}

void EnemyMiniBean::startAiState() { setAiState<_EnemyMiniBean::Appearance>(); }

// The walk section and a fresh hop are started before Move is entered, so the bean is already off
// the ground when that state begins.
void EnemyMiniBean::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    changeAnime(EnemyAnimeKind::Walk, false);
    hop();
    setAiState<_EnemyMiniBean::Move>();
}

// The height has to leave 0 together with the speed: calcGravity takes a z of 0 for the ground and
// would cancel an upward speed there.
void EnemyMiniBean::hop() {
    animusZ = JUMP_SPEED;
    z = JUMP_SPEED;
}

// The call that lands sets z to 0 and keeps the speed; the following call either bounces it back
// at a quarter, 8 becoming -2, or stops it when it is within the bound.
void EnemyMiniBean::calcGravity() {
    if (z < 0) {
        animusZ += NORMAL_GRAVITY;
        z += animusZ;
        if (z >= 0) z = 0;
    } else if (animusZ > GRAVITY_BOUND) {
        animusZ = -animusZ / 4;
        z += animusZ;
    } else {
        animusZ = 0;
        z = 0;
    }
}

// The order matters: the marker is refreshed, then sent to the bomb, and only then is the bomb
// thrown, because a thrown bomb ignores transmissions and would keep an outdated x.
void EnemyMiniBean::enemyMiniBeanThrow() {
    markerUpdate();
    possessionBomb->bombMarkerTransmission(bombPoint, point.y, bombR, enemyStamina);
    state = EnemyStateKind::Shoot;
    possessionBomb->changeBombThrow(point.y, z + clipweave::Marker(markerBomb).y() * enemyScale);
    state = EnemyStateKind::Remove;
    battleScene->screenEnemyExit();
}

}  // namespace sproutfall::scene::battle::enemy
