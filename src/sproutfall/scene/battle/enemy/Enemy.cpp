/*
 * Carries an enemy from its plan to its removal: each frame a state step sets the wished velocity,
 * then walls, movement, the village line, the clip and its markers follow, and last the bomb
 * decides whether it dies. The markers of the current clip frame give the hit circle and the
 * bomb's place, so they are read again after every advance. Classes supply their numbers, clip and
 * behaviour through hooks, and the start must have run, with a view and a bomb attached, before
 * the first update.
 */
#include "sproutfall/scene/battle/enemy/Enemy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::Marker;
using platform::geom::Point;
using util::BattleConstant;

namespace {
const std::string kMarkerBody = "marker_body";
const std::string kMarkerBomb = "marker_bomb";
// Frames after landing in which a bullet on the bomb earns the quick-kill bonus, counted down
// from this at the end of every update outside the fall.
constexpr int32_t ONCE_BONUS_COUNT = 20;
}  // namespace

Enemy::Enemy(const std::shared_ptr<stage::EnemyPlan>& plan)
    : kind(plan->kind),
      appearancePoint(plan->appearancePoint),
      manualType(plan->manualType),
      manualSpeed(plan->manualSpeed),
      manualWalkAngleRadian(plan->manualWalkAngleRadian),
      cutinType(plan->cutinType),
      allExplosionBomb(plan->allExplosionBomb) {
    displayReverse = plan->displayReverse;
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The view and the bomb may hold this enemy in turn: let go of them once it has left.
    gear.releaseTask([this] {
        enemyViewOrder = nullptr;
        possessionBomb = nullptr;
        mersenne = nullptr;
    });
}

// The order matters: the class's numbers come first because the speed factors multiply them, and
// the clip must exist before its markers can be read.
void Enemy::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    wallThrough = false;
    initializeStatus();
    // Turns a delay counted from the shoot pose into a count on the same counter as attainFrame:
    // 30 and 10 give a throw at 40.
    shootFrame += attainFrame;
    if (manualType) {
        basicSpeed *= manualSpeed;
        walkAngleRadian = manualWalkAngleRadian;
    }
    if (battleScene->endlessMode) {
        // With no hunts done the factor is 1.2, and on the second endless stage 1.2 * 0.85 = 1.02.
        // It multiplies any manual speed already applied.
        basicSpeed *= 1.2 + ENDLESS_STAGE_HUNT_SPEED_RATE * battleScene->endlessStageNowHunt;
        if (stageSelect::SelectStage::indexOf(battleScene->selectStage) == stageSelect::SelectStage::StageEndless2)
            basicSpeed *= 0.85;
    }
    basicAngle = walkAngleRadian;
    logicClip = createLogicClip();
    // These point into the clip's own layers and are read every frame, so a change of logicClip
    // must fetch them again.
    bodyFrames = &logicClip->markerLayer(kMarkerBody);
    bombFrames = &logicClip->markerLayer(kMarkerBomb);
    // Needed before the placing below, which uses hitR and hitPoint; the points that depend on the
    // position are worked out again in the first update.
    markerUpdate();

    point = {0, 0};
    z = 0;
    animusPoint = {0, 0};
    animusZ = 0;
    externalPoint = {0, 0};
    walkAnglePoint = {0, 0};
    speedRate = MIN_SPEED_RATE;
    attainCount = 0;
    bindCount = 0;
    createInstans = EnemyCreateInstance::No;
    hitEffectKind = HitEffectKind::Enemy;
    onceBonusCount = ONCE_BONUS_COUNT;

    // Inside the walls, without the bumper. The offset is added here where the wall step takes it
    // away, so an enemy whose hit circle sits left of its point is set too far out and its first
    // wall step pushes it in (and turns it round).
    const double low = BattleConstant::WALL_L + hitR + hitPoint.x;
    const double high = BattleConstant::WALL_R - hitR - hitPoint.x;
    point.x = appearancePoint.x;
    if (point.x < low)
        point.x = low;
    else if (point.x > high)
        point.x = high;
    point.y = std::max(appearancePoint.y, hitR);
}

int32_t Enemy::getCurrentFrame() const { return logicClip ? logicClip->playhead.currentFrame : 1; }

// Walls are checked before the move, so a step past a side wall is put right in the next frame,
// while the village line is checked after it and holds at once.
void Enemy::update() {
    switch (state) {
        case EnemyStateKind::Damage: calcStateDamage(); break;
        case EnemyStateKind::Attain:
        case EnemyStateKind::Shoot: progressStateAttain(); break;
        case EnemyStateKind::Explosion:
            // Lets the push of a bullet die out quickly: a speed of 10 becomes 3, then 0.9.
            animusPoint.x *= 0.3;
            animusPoint.y *= 0.3;
            break;
        case EnemyStateKind::Corpse: calcStateCorpse(); break;
        default: commandNormal();
    }
    calcWall();
    // Doubles up to full speed, so a walk builds up over a few frames: 0.25, 0.5, 1. It must start
    // above 0, or it would never rise.
    if (speedRate < 1) speedRate = std::min(speedRate * 2, 1.0);
    externalPoint = {animusPoint.x * speedRate * FRICTION, animusPoint.y * speedRate * FRICTION};
    point.x += externalPoint.x;
    point.y += externalPoint.y;
    calcGravity();
    calcAttain();
    logicClip->playhead.advanceFrame();
    markerUpdate();
    // Comes after the markers are read, so the bomb gets this frame's place and size rather than
    // the last one's.
    possessionBomb->bombMarkerTransmission(bombPoint, point.y, bombR, enemyStamina);
    calcEffectHoldPoint();
    bombConfirmation();
    if (state != EnemyStateKind::Appearance) --onceBonusCount;
}

// Marker scales become radii and marker offsets are mirrored with the picture: x 10 at reverse -1
// and scale 2 gives -20. hitPoint stays relative to the enemy, while bombPoint is a place on the
// field that includes the height.
void Enemy::markerUpdate() {
    markerBody = logicClip->getCurrentMarker(*bodyFrames, kMarkerBody);
    markerBomb = logicClip->getCurrentMarker(*bombFrames, kMarkerBomb);
    const Marker body(markerBody);
    const Marker bomb(markerBomb);
    hitR = body.scaleX() * SCALE_TO_R_RATE * enemyScale;
    bombR = bomb.scaleX() * SCALE_TO_R_RATE * enemyScale;
    hitPoint = {body.x() * displayReverse * enemyScale, body.y() * enemyScale};
    hitSortY = point.y;
    bombPoint = {point.x + bomb.x() * displayReverse * enemyScale, point.y + z + bomb.y() * enemyScale};
}

// How far each side wall moves inwards at this depth: 100 below BUMPER_Y with a slope of 0.2 would
// give 20. It is never negative, so the walls cannot move outwards.
double Enemy::addBumper() const { return std::max(0.0, (point.y + hitPoint.y - BUMPER_Y) * BUMPER_SLOPE); }

// The side walls put the hit circle's edge on the wall, turn the walk round and tell the class;
// the back wall only holds the enemy in place. An enemy that passes through walls skips all of it.
void Enemy::calcWall() {
    if (wallThrough) return;
    const double bumper = addBumper();
    const double left = point.x + hitPoint.x - hitR;
    const double right = point.x + hitPoint.x + hitR;
    if (left < BattleConstant::WALL_L + bumper) {
        point.x = BattleConstant::WALL_L + bumper + hitR - hitPoint.x;
        calcAnglReverse();
        commandWall();
    } else if (right > BattleConstant::WALL_R - bumper) {
        point.x = BattleConstant::WALL_R - bumper - hitR - hitPoint.x;
        calcAnglReverse();
        commandWall();
    }
    if (point.y + hitPoint.y - hitR <= BattleConstant::WALL_BACK)
        point.y = BattleConstant::WALL_BACK + hitR - hitPoint.y;
}

// The line holds an enemy in any state, but only a walking or hurt one begins its attack there.
// Once in Attain it returns early, so the pose and the hook come once per arrival.
void Enemy::calcAttain() {
    if (wallThrough || point.y < BattleConstant::AGGER_Y) return;
    point.y = BattleConstant::AGGER_Y;
    if (state != EnemyStateKind::Normal && state != EnemyStateKind::Damage) return;
    changeAnime(EnemyAnimeKind::Attain, false);
    state = EnemyStateKind::Attain;
    enemyViewOrder->callEnemyState(state);
    commandAgger();
    animusPoint = {0, 0};
    // The endless and extra stages take the shoot pose at once.
    attainCount = battleScene->endlessMode || battleScene->exMode ? attainFrame : 0;
}

// The count rises by one a frame, so each equality is met once. The pose is tested first, so
// shootFrame must end up greater than attainFrame for the throw to happen.
void Enemy::progressStateAttain() {
    if (attainCount == attainFrame) {
        changeAnime(EnemyAnimeKind::Shoot, false);
        enemyViewOrder->callEnemyState(state);
    } else if (attainCount == shootFrame) {
        commandThrow();
    }
    animusPoint = {0, 0};
    ++attainCount;
}

bool Enemy::isHitValid(const std::shared_ptr<attack::AttackArea>& area) {
    if (!checkValidStatus()) return false;
    // At the line only the rifle, the grenade and blasts reach it; after its throw only blasts.
    if (state == EnemyStateKind::Attain) return area->antiStick;
    if (state == EnemyStateKind::Shoot) return area->isCircle();
    return true;
}

// Handles the reaction to a hit and takes no stamina. An enemy in Shoot is marked for deletion
// without knockback, sound or pose.
bool Enemy::calcDamage(const std::shared_ptr<attack::AttackArea>& area) {
    if (state == EnemyStateKind::Shoot) {
        state = EnemyStateKind::ForceDelete;
        return false;
    }
    animusPoint = attack::AttackArea::calcPolarCoordinate(area->calcKnockBackAngle(HitArea(getHitAreaPoint(), hitR)));
    // Binds do not add up; the longer one counts: 10 left and a new 6 stay 10.
    bindCount = std::max(bindCount, area->bindPower);
    // The restart is forced so that a second hit plays the pose again; a Pumpkin keeps the pose it
    // has.
    if (kind != EnemyClassKind::Pumpkin) changeAnime(EnemyAnimeKind::Damage, true);
    callHitEffect(*area);
    battleScene->soundManager->seRequest(area->hitSeKind);
    state = EnemyStateKind::Damage;
    enemyViewOrder->callEnemyState(state);
    commandDamage();
    return false;
}

// Ends only when both the push and the bind have run out. With antiKnockBack 1 a push of 10 goes
// 7, 4.9, 3.43. The walk then starts again from the lowest speed rate.
void Enemy::calcStateDamage() {
    const double keep = 0.7 * antiKnockBack;
    animusPoint.x *= keep;
    animusPoint.y *= keep;
    bindCount -= antiBind;
    if (std::abs(animusPoint.x) + std::abs(animusPoint.y) < STATE_DAMAGE_UNLOCK_SPEED_RATE && bindCount <= 0) {
        state = EnemyStateKind::Normal;
        speedRate = MIN_SPEED_RATE;
        resetDamage();
    }
}

// Moves a spent enemy into Explosion once, since that state fails the check at the top. With
// stamina left the class decides what the hit means. The bomb's list of hits is emptied in every
// case that passes the check.
void Enemy::bombConfirmation() {
    if (!checkValidStatus()) return;
    EnemyBomb& bomb = *possessionBomb;
    if (enemyStamina > 0) {
        commandBombConfirmation();
    } else if (bomb.state == EnemyBombStateKind::BulletInitiation) {
        checkEffectOnce();
        state = EnemyStateKind::Explosion;
        changeAnime(EnemyAnimeKind::BulletDead, false);
        // Flies off along the bullet's path. The next update damps it before moving: a bullet
        // velocity of 2 gives 8, then 2.4, before the speed rate and friction.
        animusPoint = {bomb.bulletAnimusPoint.x * 4, bomb.bulletAnimusPoint.y * 4};
    } else if (bomb.state == EnemyBombStateKind::ExplosionInitiation) {
        state = EnemyStateKind::Explosion;
        changeAnime(EnemyAnimeKind::ExplosionDead, false);
        animusPoint = {0, 0};
    }
    bomb.removeHitAttackAreaList();
}

void Enemy::checkEffectOnce() {
    // Tested before the frame's countdown, so counts 20 down to 1 earn the bonus and 0 does not.
    if (onceBonusCount <= 0) return;
    // The hit-area point already holds the height; the caption stands that much higher again.
    const Point at = getHitAreaPoint();
    battleScene->createComboEffectObject(
        std::make_shared<effect::ComboEffect>(effect::ComboEffectKind::Once, Point{at.x, at.y + z}, "no"));
    battleScene->gameScore->calcBonusScore(effect::ComboEffectKind::Once);
    battleScene->challengeListPeek->setNumber(
        challenge::date::ChallengeNumberKind2::of(challenge::date::ChallengeNumberKind2::TotalOnceBonus), 1);
}

// A class with corpse frames leaves a body without a shadow; otherwise the enemy is ready for
// removal at once. The battle is told of the exit now, not when the corpse goes.
void Enemy::checkThisRemove() {
    battleScene->soundManager->seRequest(util::SeKind::of(util::SeKind::Splash01_03));
    if (corpseCount > 0) {
        changeAnime(EnemyAnimeKind::Corpse, false);
        state = EnemyStateKind::Corpse;
        enemyViewOrder->callEnemyState(state);
        isShadowDisplay = false;
    } else {
        state = EnemyStateKind::Remove;
    }
    calcEffectRemove();
    commandDead();
    if (kind != EnemyClassKind::Paprika) enemyDeadNumberCalc(kind);
    battleScene->screenEnemyExit();
}

// A count of 2 takes two steps to reach 0, and the third step marks the removal.
void Enemy::calcStateCorpse() {
    animusPoint = {0, 0};
    if (corpseCount <= 0) {
        state = EnemyStateKind::Remove;
        enemyViewOrder->callEnemyState(state);
    } else {
        --corpseCount;
    }
}

// Whether the enemy can still be hit or die. A state added later counts as valid unless it is
// listed here.
bool Enemy::checkValidStatus() const {
    switch (state) {
        case EnemyStateKind::Appearance:
        case EnemyStateKind::Explosion:
        case EnemyStateKind::Corpse:
        case EnemyStateKind::Remove:
        case EnemyStateKind::ForceDelete: return false;
        default: return true;
    }
}

// Compares the names after the class's mapping, so two poses mapped to one section run on without
// a restart unless it is forced.
void Enemy::changeAnime(EnemyAnimeKind::Index animeKind, bool restart) {
    std::string section = commandChangeAnime(EnemyAnimeKind::sectionName(animeKind));
    if (section == isAnime && !restart) return;
    isAnime = std::move(section);
    enemyViewOrder->callEnemyAnime(isAnime);
    logicClip->playhead.gotoSection(isAnime);
}

// Spreads one draw over both sides: a range of 0.5 and a draw of 0.25 turn it by -0.25. The stored
// angle is unchanged, so strays do not build up.
double Enemy::calcWalkAngleRadian(double range) { return walkAngleRadian + range * (2 * mersenne->nextReal() - 1); }

// The absolute sine keeps the walk from heading up the field: -pi/6 gives about (0.87, 0.5).
void Enemy::calcWalkAnglePoint(double angle) { walkAnglePoint = {std::cos(angle), std::abs(std::sin(angle))}; }

// Needs walkAnglePoint set first. A manual enemy keeps its planned direction and uses no draw
// here.
void Enemy::calcAnimusPoint() {
    animusPoint = {walkAnglePoint.x * basicSpeed, walkAnglePoint.y * basicSpeed};
    if (!manualType) calcAvoidWallRate();
}

void Enemy::calcAvoidWallRate() {
    // Drawn even when the walk heads inwards, so the number of draws does not depend on the
    // position.
    const double r = mersenne->nextReal();
    const double middle = BattleConstant::STAGE_W / 2;
    const bool outwards = (walkAnglePoint.x < 0 && point.x < middle) || (walkAnglePoint.x > 0 && point.x > middle);
    if (outwards && r < avoidWallRate) calcAnglReverse();
}

// Flips both the velocity and the direction; with the velocity alone, the next calcAnimusPoint
// would send it back the old way.
void Enemy::calcAnglReverse() {
    animusPoint.x = -animusPoint.x;
    walkAnglePoint.x = -walkAnglePoint.x;
}

namespace {
// Shared by the hooks below: a class that leaves one out fails when it is called, so even a hook
// with nothing to do needs an empty body.
[[noreturn]] void inherit() { throw std::runtime_error("継承してください"); }
}  // namespace

void Enemy::startAiState() { inherit(); }
void Enemy::resetDamage() { inherit(); }
void Enemy::initializeStatus() { inherit(); }
std::shared_ptr<clipweave::LogicClip> Enemy::createLogicClip() { throw std::runtime_error("未定義"); }
void Enemy::commandWall() { inherit(); }
void Enemy::commandThrow() { inherit(); }
void Enemy::commandNormal() { inherit(); }
void Enemy::commandDead() { inherit(); }
void Enemy::commandDamage() { inherit(); }
std::string Enemy::commandChangeAnime(const std::string&) { inherit(); }
void Enemy::commandBombConfirmation() { inherit(); }
void Enemy::commandAgger() { inherit(); }
void Enemy::calcGravity() { inherit(); }

}  // namespace sproutfall::scene::battle::enemy
