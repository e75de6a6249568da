/*
 * Lifts an owner above the ground and drops it at a growing speed, with one shared routine for
 * walkers and the boss. Call start once, then landed once per update until it returns true.
 */
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

namespace {

template <typename Owner>
void lift(Owner& owner) {
    owner.animusZ = AppearanceFall::START_SPEED;
    owner.z = AppearanceFall::START_Z;
}

template <typename Owner>
bool fall(Owner& owner, double acceleration) {
    // Negative z is up. The speed grows before it is used: the first step is 5.3, from -550 to
    // -544.7, and the 34th passes the ground.
    owner.animusZ *= acceleration;
    owner.z += owner.animusZ;
    if (owner.z < 0) return false;
    // Another call after landing would ask for the cut-in again, so the caller must leave the fall
    // on true.
    if (owner.cutinType) owner.battleScene->enemyCutinAnime(owner.kind);
    owner.z = 0;
    return true;
}

}  // namespace

void AppearanceFall::start(Enemy& owner) const {
    owner.state = EnemyStateKind::Appearance;
    owner.enemyViewOrder->callEnemyState(owner.state);
    owner.changeAnime(EnemyAnimeKind::Appearance, false);
    lift(owner);
    owner.calcWalkAnglePoint(owner.basicAngle);
}

void AppearanceFall::start(Boss& owner) const {
    owner.state = BossStateKind::Appearance;
    owner.changeAnime(BossAnimeKind::Appearance, false);
    lift(owner);
}

bool AppearanceFall::landed(Enemy& owner) const { return fall(owner, acceleration); }

bool AppearanceFall::landed(Boss& owner) const { return fall(owner, acceleration); }

}  // namespace sproutfall::scene::battle::enemy
