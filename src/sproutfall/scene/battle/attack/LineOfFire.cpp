/*
 * Turns the scene's touch state into an aim direction, a narrowing cone and a reload count. run()
 * has to come before update(), which plays its sounds through the battle scene fetched there. Each
 * update takes the target from the touch, then opens, turns and narrows the cone, and steps the
 * counters last, so the opening test sees the count the update before left. reloadStart() and
 * flickAttackStart() reset those same counters between updates.
 */
#include "sproutfall/scene/battle/attack/LineOfFire.h"

#include <cmath>
#include <numbers>

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/MathS.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::attack {

using util::BattleConstant;
using util::MathS;
using util::SeKind;

namespace {
constexpr double kDegree = std::numbers::pi / 180;
}  // namespace

LineOfFire::LineOfFire(const std::shared_ptr<powerUp::data::VillageStateusPeek>& villageStatus, bool tutorial)
    : playerTargettingLevel(tutorial ? 1 : villageStatus->getPlayerTargettingLevel()) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] { battleScene = nullptr; });
}

void LineOfFire::run() {
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    smallMoveRange = 10 * kDegree;
    aimingAngleMax = 80 * kDegree;
    // Level 1 gives 0.9 - 0.05 = 0.85; a higher level gives a smaller factor, so the cone narrows
    // faster.
    aimingAngleEasingMin = INCIPIENCE_TARGETTING + TARGETTING_SPEED * playerTargettingLevel;
    aimingAngleEasing = 0.002;
    aimingAngleEasingMax = 0.99;
    playerBulletReadyMax = 6;
    playerBulletReloadMax = 15;

    angle = -MathS::RIGHT_ANGLE_RADIAN;
    visibleState = false;
    mouseClick = false;
    aimingAngle = aimingAngleMax;
    nowEasing = aimingAngleEasingMin;
    playerBulletReady = playerBulletReadyMax;
    playerBulletReload = 0;
    playerBulletReloadState = true;
    length = 800;
}

void LineOfFire::update(const platform::geom::Point& touchPoint, bool touching,
                        system::GameOverKind::Index gameOverKind, bool aimPress) {
    const platform::geom::Point& player = BattleConstant::PLAYER_POINT;
    mouseClick = touching;
    if (touching) {
        // A touch level with or above the player aims along the player line.
        const double y = touchPoint.y <= player.y ? player.y : touchPoint.y;
        // The height difference is never negative here, which keeps the result in [0, pi]; a touch
        // exactly on the player point gives 0.
        nextAngle = std::atan2(y - player.y, touchPoint.x - player.x);
    }

    // After the battle's end only the touch is followed.
    if (gameOverKind != system::GameOverKind::None) return;

    // With the rifle loaded, six touching updates bring the count from 6 to 0, and the cone opens
    // on the seventh.
    if (!visibleState && touching && aimPress && playerBulletReady <= 0) {
        visibleState = true;
        aimingAngle = aimingAngleMax;
        nowEasing = aimingAngleEasingMin;
        battleScene->soundManager->seRequest(SeKind::of(SeKind::LineOfFire01));
    }

    if (aimPress) {
        double d = MathS::ajustRadian((nextAngle - MathS::BACK_ANGLE_RADIAN) - angle);
        const double size = std::fabs(d);
        // A turn of 10 degrees or more is made in one update; one of 5 is scaled by 0.3 + 0.35 =
        // 0.65 and moves 3.25, which steadies the aim near its target.
        if (size < smallMoveRange) d *= 0.3 + 0.7 * size / smallMoveRange;
        angle += d;
        // The half turn from straight left to straight right wraps to a step of -pi, a whole turn
        // below the target: it comes back to the target, 0.
        if (angle < -1.5 * MathS::BACK_ANGLE_RADIAN) angle += 2 * MathS::BACK_ANGLE_RADIAN;

        // The factor grows before it is applied, so narrowing slows with time: at level 1 the
        // first step is 80 * 0.852 = 68.16 degrees.
        if (visibleState && aimingAngle > 0) {
            if (nowEasing < aimingAngleEasingMax)
                nowEasing += aimingAngleEasing;
            else
                nowEasing = aimingAngleEasingMax;
            aimingAngle *= nowEasing;
            // Multiplying alone would only approach zero, so a tiny angle is snapped shut and the
            // narrowing ends.
            if (aimingAngle < 0.001) aimingAngle = 0;
        }
    }

    // The loaded state returns one update after the count reaches 0; until then a touch cannot run
    // down the hold count.
    if (playerBulletReload <= 0) playerBulletReloadState = true;
    if (touching && playerBulletReloadState) {
        --playerBulletReady;
    } else {
        --playerBulletReload;
        playerBulletReady = playerBulletReadyMax;
        // The count passes on below 0, so the sound comes once per reload.
        if (playerBulletReload == 0) battleScene->soundManager->seRequest(SeKind::of(SeKind::Rifle03));
    }
}

void LineOfFire::reloadStart() {
    playerBulletReload = playerBulletReloadMax;
    playerBulletReady = playerBulletReadyMax;
    playerBulletReloadState = false;
    closeCone();
}

void LineOfFire::flickAttackStart() {
    // Starting from 0, the next countdown step gives -1 and skips the reload sound.
    playerBulletReload = 0;
    playerBulletReady = playerBulletReadyMax;
    playerBulletReloadState = true;
    closeCone();
}

void LineOfFire::closeCone() {
    if (visibleState) battleScene->soundManager->seStop(SeKind::of(SeKind::LineOfFire01));
    visibleState = false;
}

}  // namespace sproutfall::scene::battle::attack
