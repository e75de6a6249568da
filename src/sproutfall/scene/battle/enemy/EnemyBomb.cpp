/*
 * Takes a bomb from its carrier's marker to its end, by a hit or by a throw. While carried, it
 * gets position, radius and stamina from bombMarkerTransmission. calcDamage records a hit and,
 * once no stamina is left, chooses a countdown state that update() runs down to Remove. A throw
 * hands the motion over to calcStateThrow, which uses the velocity already drawn in
 * initializeStatus and ends in Landing, unless a hit in flight sets Remove first. Height z is
 * negative in the air and zero on the ground, so point.y + z is where the bomb is drawn.
 */
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"

#include <cmath>
#include <numbers>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

using challenge::date::ChallengeNumberKind2;
using platform::geom::Point;
using util::SeKind;

// The stamina copied here is a starting value that bombMarkerTransmission overwrites until the
// throw; the kind, the blast radius and the last-bomb flag are not taken from the carrier again.
EnemyBomb::EnemyBomb(const std::shared_ptr<Enemy>& carrier)
    : explosionR(carrier->explosionR),
      enemyStamina(carrier->enemyStamina),
      enemyKind(carrier->kind),
      allExplosion(carrier->allExplosionBomb) {
    displayReverse = carrier->displayReverse;
    gear.releaseTask([this] { allExplosionEffect = nullptr; });
}

void EnemyBomb::initializeStatus() {
    const double r = mersenne->nextReal();
    randomAngle = 20;
    // The heading is 90 degrees, straight down the screen, give or take 10. A draw of 0.75 gives
    // 95 degrees, so the bomb moves about -0.35 in x and 3.98 in y per update.
    angleRadian = (90 + (r - 0.5) * randomAngle) * std::numbers::pi / 180;
    speed = 4;
    speedZ = 0.3;
    animusPoint = {std::cos(angleRadian) * speed, std::sin(angleRadian) * speed};
    // Negative is upward: with 0.3 added per update the bomb climbs for about 20 updates, to some
    // 57 above the height it was thrown from, before it falls.
    animusZ = -6;
    kind = enemyKind == EnemyClassKind::Bean ? SubEnemyClassKind::SpecialBomb : SubEnemyClassKind::Bomb;
    state = EnemyBombStateKind::Normal;
    hitEffectKind = HitEffectKind::Bomb;
    flagReady = false;
    isShadowDisplay = false;
    // Room for the hits of a busy frame, so that recording them allocates nothing later.
    hitAttackAreaList.reserve(8);
}

std::shared_ptr<clipweave::LogicClip> EnemyBomb::createLogicClip() {
    enemyBomblogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::SubEnemy);
    return enemyBomblogicClip;
}

// The state's step runs first; the clip then advances in any state, so a carried bomb animates
// too.
void EnemyBomb::update() {
    if (state == EnemyBombStateKind::BulletInitiation || state == EnemyBombStateKind::ExplosionInitiation)
        calcStateInitiation();
    else if (state == EnemyBombStateKind::Throw)
        calcStateThrow();
    logicClip->playhead.advanceFrame();
}

// An ordinary bomb in Remove still answers false here; landing, or Remove on the bean's
// SpecialBomb, answers true.
bool EnemyBomb::isRemove() {
    return state == EnemyBombStateKind::Landing ||
           (state == EnemyBombStateKind::Remove && kind == SubEnemyClassKind::SpecialBomb);
}

// A running countdown makes this false, so isHitValid turns further hits away and a second attack
// cannot restart the count.
bool EnemyBomb::checkValidStatus() const {
    if (!flagReady) return false;
    return state != EnemyBombStateKind::BulletInitiation && state != EnemyBombStateKind::ExplosionInitiation &&
           state != EnemyBombStateKind::Remove;
}

bool EnemyBomb::isHitValid(const std::shared_ptr<attack::AttackArea>& area) {
    // A thrown bomb can be shot down until it is drawn past the player's line.
    return checkValidStatus() && area->canBombPoint && point.y + z <= util::BattleConstant::PLAYER_POINT.y + hitR;
}

// Once thrown, the carrier's values are ignored: they would pull the bomb back to the marker and
// could restore the stamina that changeBombThrow cleared.
void EnemyBomb::bombMarkerTransmission(const Point& at, double sortY, double r, int32_t stamina) {
    if (state == EnemyBombStateKind::Throw) return;
    point = at;
    hitSortY = sortY;
    hitR = r;
    enemyStamina = stamina;
}

// The x stays as last transmitted, while ground y and height are set apart because calcStateThrow
// tests z alone for the landing. Stamina goes to zero so that a hit in flight takes effect instead
// of counting as armour.
void EnemyBomb::changeBombThrow(double y, double height) {
    state = EnemyBombStateKind::Throw;
    changeAnime(enemyKind == EnemyClassKind::MiniBean ? EnemyBombAnimeKind::RotationMiniBean
                                                      : EnemyBombAnimeKind::Rotation);
    isShadowDisplay = true;
    enemyStamina = 0;
    point.y = y;
    z = height;
}

// Asking for the section already playing does nothing, so repeated calls do not restart the clip.
void EnemyBomb::changeAnime(EnemyBombAnimeKind::Index animeKind) {
    const std::string& section = EnemyBombAnimeKind::sectionName(animeKind);
    if (section == isAnime) return;
    isAnime = section;
    subEnemyViewOrder->callSubEnemyAnime(isAnime);
    logicClip->playhead.gotoSection(isAnime);
}

// The hit is recorded before the stamina check, so the carrier finds it in the list whether or not
// the bomb itself reacts.
bool EnemyBomb::calcDamage(const std::shared_ptr<attack::AttackArea>& area) {
    hitAttackAreaList.push_back(area);
    callHitEffect(*area);
    // Armour: the carrier judges the recorded hits.
    if (enemyStamina > 0) return true;
    // Read before calcCircleDamage or calcLineDamage can replace the state; the later branches
    // depend on what the bomb was doing when it was hit.
    const bool thrown = state == EnemyBombStateKind::Throw;
    if (!thrown) {
        if (area->isCircle())
            calcCircleDamage();
        else
            calcLineDamage(area);
    }
    if (allExplosion) {
        battleScene->captureScreenshot();
        battleScene->soundManager->seRequest(SeKind::of(SeKind::Hit01));
        battleScene->soundManager->seRequest(SeKind::of(SeKind::ExplosionLightSweep));
        // This has to come after the circle or line handling, whose count of 2 or 8 it replaces
        // with 25.
        initiationCount = INITIATION_ALL_COUNT_MAX;
        if (!thrown) {
            allExplosionEffect = std::make_shared<effect::DirectionEffect>(
                effect::DirectionEffectKind::AllExplosionBomb, point, 0, false, Point{0, 0});
            battleScene->createEffectObject(allExplosionEffect);
        }
    }
    // No countdown runs here, as the state goes straight to Remove. A mini bean's bomb, with a
    // radius of 80, blows up at 120.
    if (thrown) {
        // Shot down in flight: it blows up in this frame, and its thrower with it.
        explosionR *= 1.5;
        battleScene->soundManager->seRequest(SeKind::of(SeKind::Hit01));
        battleScene->createComboEffectObject(std::make_shared<effect::ComboEffect>(
            effect::ComboEffectKind::Countercharge, Point{point.x, point.y + z}, "no"));
        battleScene->gameScore->calcBonusScore(effect::ComboEffectKind::Countercharge);
        battleScene->challengeListPeek->setNumber(
            ChallengeNumberKind2::of(ChallengeNumberKind2::TotalCounterchargeBonus), 1);
        // A mini bean leaves as soon as it throws, so its kill is counted here.
        if (enemyKind == EnemyClassKind::MiniBean)
            battleScene->challengeListPeek->setNumber(ChallengeNumberKind2::of(ChallengeNumberKind2::TotalBeanHunt), 1);
        state = EnemyBombStateKind::Remove;
    }
    return true;
}

// The knock-back angle is measured against the bomb's own hit circle and kept as a velocity, since
// the area is not consulted again during the countdown.
void EnemyBomb::calcLineDamage(const std::shared_ptr<attack::AttackArea>& area) {
    battleScene->soundManager->seRequest(SeKind::of(SeKind::Hit01));
    bulletAnimusPoint =
        attack::AttackArea::calcPolarCoordinate(area->calcKnockBackAngle(HitArea(getHitAreaPoint(), hitR)));
    state = EnemyBombStateKind::BulletInitiation;
    initiationCount = INITIATION_LINE_COUNT_MAX;
}

void EnemyBomb::calcCircleDamage() {
    state = EnemyBombStateKind::ExplosionInitiation;
    initiationCount = INITIATION_CIRCLE_COUNT_MAX;
}

// The count drops before the test, so a count of 2 reaches Remove in the second update. The effect
// is moved along because the carrier may still be shifting the bomb meanwhile.
void EnemyBomb::calcStateInitiation() {
    --initiationCount;
    if (initiationCount <= 0) state = EnemyBombStateKind::Remove;
    if (allExplosion && allExplosionEffect) allExplosionEffect->setEffectPoint(point);
}

void EnemyBomb::calcStateThrow() {
    point.x += animusPoint.x;
    point.y += animusPoint.y;
    hitSortY = point.y + z;
    animusZ += speedZ;
    z += animusZ;
    // Still in the air while negative. Leaving Throw below makes the landing, with its explosion
    // event and game over, happen once.
    if (z < 0) return;
    state = EnemyBombStateKind::Landing;
    battleScene->aggerExplosionEvent(point);
    battleScene->callGameOver(system::GameOverKind::GameOver);
}

}  // namespace sproutfall::scene::battle::enemy
