/*
 * Handles the guard, the throw and the vertical motion of a hopping enemy, while its AI state
 * objects decide when to hop or wait. Positive stamina means the guard is up, which selects the
 * guard's sections. Hits reach this class through the list its bomb records, and
 * commandBombConfirmation turns them into an ordinary knock-back or a broken guard.
 */
#include "sproutfall/scene/battle/enemy/EnemyGuardHopper.h"

#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

EnemyGuardHopper::EnemyGuardHopper(const std::shared_ptr<stage::EnemyPlan>& plan) : Enemy(plan) {}

void EnemyGuardHopper::startAiState() { setAiState<_EnemyGuardHopper::Appearance>(); }

// Recovery re-enters at the heading draw, so an interrupted hop is not resumed.
void EnemyGuardHopper::resetDamage() {
    state = EnemyStateKind::Normal;
    enemyViewOrder->callEnemyState(state);
    setAiState<_EnemyGuardHopper::AngleChange>();
}

// Clearing the stamina lowers the guard for section names as well. The marker's y is scaled like
// the picture and added to z, so the bomb leaves from where it was carried.
void EnemyGuardHopper::commandThrow() {
    enemyStamina = 0;
    state = EnemyStateKind::Shoot;
    possessionBomb->changeBombThrow(point.y, z + clipweave::Marker(markerBomb).y() * enemyScale);
}

// With the guard up "walk" becomes "walkGuard", while a name outside the five, such as "walkLoop",
// passes unchanged.
std::string EnemyGuardHopper::commandChangeAnime(const std::string& section) {
    if (!guardUp()) return section;
    for (const char* pose : {"wait", "walk", "attain", "shoot", "damage"})
        if (section == pose) return section + "Guard";
    return section;
}

void EnemyGuardHopper::commandBombConfirmation() {
    const auto& hits = possessionBomb->hitAttackAreaList;
    if (hits.empty()) return;
    // The first hit, unless a later one was a line: the last line wins.
    std::shared_ptr<attack::AttackArea> area = hits.front();
    // For circle, line, circle the line is chosen; for two lines the second; for circles alone the
    // first.
    for (size_t i = 1; i < hits.size(); ++i)
        if (!hits[i]->isCircle()) area = hits[i];
    if (area->isCircle() && !possessionBomb->allExplosionDamage) {
        calcDamage(area);
        return;
    }
    // The guard breaks: parts fly, the enemy is thrown back and held.
    --enemyStamina;
    // With no stamina left the bomb stops acting as armour, so its hit effect goes back to the
    // ordinary bomb's.
    if (enemyStamina == 0) possessionBomb->bombHitEffectKindTransmission(HitEffectKind::Bomb);
    calcEffectRemove();
    createInstans = EnemyCreateInstance::Part;
    // The name is already the guard's own section and must play from its start, so this does not
    // go through the pose mapping.
    guardChangeAnime("bulletDeadGuard");
    animusPoint = attack::AttackArea::calcPolarCoordinate(area->calcKnockBackAngle(HitArea(getHitAreaPoint(), hitR)));
    bindCount = GUARD_BREAK_BIND;
    battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Splash01_03));
    state = EnemyStateKind::Damage;
    enemyViewOrder->callEnemyState(state);
}

// Landing sets z to 0 but keeps the falling speed, so the next call can judge the bounce: above
// the bound, a speed of 8 turns into -2, otherwise the enemy comes to rest. During Appearance the
// height is left alone.
void EnemyGuardHopper::calcGravity() {
    if (state == EnemyStateKind::Appearance) return;
    const double g = calcGravityIsAnime() ? JUMP_GRAVITY : NORMAL_GRAVITY;
    if (z < 0) {
        animusZ += g;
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

void EnemyGuardHopper::guardChangeAnime(const std::string& section) {
    isAnime = section;
    enemyViewOrder->callEnemyAnime(isAnime);
    logicClip->playhead.gotoSection(isAnime);
}

// A walking section missing from this list would fall with NORMAL_GRAVITY, which changes the
// length of the hop.
bool EnemyGuardHopper::calcGravityIsAnime() const {
    return isAnime == "walk" || isAnime == "walkLoop" || isAnime == "walk2" || isAnime == "walkGuard" ||
           isAnime == "walkGuard2";
}

}  // namespace sproutfall::scene::battle::enemy
