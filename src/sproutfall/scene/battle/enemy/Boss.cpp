/*
 * Runs what bosses have in common: movement, walls, hits, the damage window and death, with hooks
 * for each kind's own behaviour. An update first lets the current state choose a speed, then moves
 * the boss, keeps it inside the field, and advances the clip and the hit circle. Hits arrive
 * through calcDamage, which opens a damage window for blasts; checkThisRemove starts the death,
 * and the corpse countdown ends it in an explosion.
 */
#include "sproutfall/scene/battle/enemy/Boss.h"

#include <cmath>
#include <stdexcept>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::Marker;
using platform::geom::Point;
using util::BattleConstant;
using util::SeKind;

namespace {
const std::string kMarkerBody = "marker_body";
// Hooks without an override throw, so a boss kind that leaves one out fails at the first call
// instead of standing idle.
[[noreturn]] void inherit() { throw std::runtime_error("継承してください"); }
}  // namespace

Boss::Boss() {
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The view holds this boss in turn: let go of it once the boss has left.
    gear.releaseTask([this] {
        bossViewOrder = nullptr;
        mersenne = nullptr;
    });
}

void Boss::run() {
    mersenne = gear.absorb<platform::random::MersenneTwister>(LATTIX_POS);
    // The kind's own values come first, then its clip, which markerUpdate needs at once.
    initializeStatus();
    cutinType = stageSelect::SelectStage::indexOf(battleScene->selectStage) == stageSelect::SelectStage::Stage10Scene;
    logicClip = createLogicClip();
    markerUpdate();
    // These assignments follow the hooks and overwrite what a hook put in the same fields. Placing
    // the boss must therefore wait until run is over.
    point = {0, 0};
    z = 0;
    animusPoint = {0, 0};
    externalPoint = {0, 0};
    walkAnglePoint = {0, 0};
    animusZ = 0;
    createInstans = BossCreateInstance::No;
    hitEffectKind = HitEffectKind::Boss;
    appearanceY = 200;
    attackAngle = 0;
    displayReverse = 1;
}

int32_t Boss::getCurrentFrame() const { return logicClip ? logicClip->playhead.currentFrame : 1; }

void Boss::update() {
    switch (state) {
        case BossStateKind::Damage: calcStateDamage(); break;
        case BossStateKind::Corpse: calcStateCorpse(); break;
        // States other than Damage and Corpse, the entry fall included, are left to the kind's own
        // hook.
        default: commandNormal();
    }
    // The step is a scaled copy; animusPoint itself is not slowed, so it keeps its value until a
    // state changes it.
    externalPoint = {animusPoint.x * FRICTION, animusPoint.y * FRICTION};
    point.x += externalPoint.x;
    point.y += externalPoint.y;
    calcWall();
    calcGravity();
    logicClip->playhead.advanceFrame();
    // The marker is read after the frame advances, so the hit circle belongs to the frame now
    // shown. The wall test above still used the circle of the frame before.
    markerUpdate();
    calcEffectHoldPoint();
}

void Boss::markerUpdate() {
    markerBody = logicClip->getCurrentMarker(kMarkerBody);
    const Marker body(markerBody);
    // A boss is never mirrored, and its clip is drawn at its own size.
    hitR = body.scaleX() * SCALE_TO_R_RATE;
    // An offset from point, not a field position; calcWall adds point.x to it.
    hitPoint = {body.x(), body.y()};
    hitSortY = point.y;
}

void Boss::calcWall() {
    const double left = point.x + hitPoint.x - hitR;
    const double right = point.x + hitPoint.x + hitR;
    bool bounced = false;
    if (left < BattleConstant::WALL_L) {
        // Puts the circle's edge exactly on the wall: with an offset of 10 and a radius of 40,
        // point.x becomes WALL_L + 30.
        point.x = BattleConstant::WALL_L + hitR - hitPoint.x;
        bounced = true;
    } else if (right > BattleConstant::WALL_R) {
        point.x = BattleConstant::WALL_R - hitR - hitPoint.x;
        bounced = true;
    }
    if (bounced) {
        animusPoint.x = -animusPoint.x;
        // The heading turns along with the speed; otherwise the next calcAnimusPoint would steer
        // back into the wall.
        walkAnglePoint.x = -walkAnglePoint.x;
        commandWall();
    }
    // Keeps the boss from going higher up the field than appearanceY, which run sets to 200.
    if (point.y <= appearanceY) point.y = appearanceY;
}

bool Boss::isHitValid(const std::shared_ptr<attack::AttackArea>&) {
    // Damage stays hittable here, so shots still show their effect in the window; calcDamage
    // itself turns further blasts away.
    return state != BossStateKind::Appearance && state != BossStateKind::Corpse && state != BossStateKind::Remove;
}

// True means that a blast took stamina; a shot, or a blast inside the window, gives false.
bool Boss::calcDamage(const std::shared_ptr<attack::AttackArea>& area) {
    if (area->isCircle()) {
        // One blast at a time: the window after a hurting blast lets every other pass.
        if (state == BossStateKind::Damage) return false;
        callHitEffect(*area);
        damageCount = damageCountMax;
        // Set before commandBomb, so a state chosen by that hook is not overwritten here.
        state = BossStateKind::Damage;
        --bossStamina;
        commandBomb();
        battleScene->bossGauge->calcNowGaugeScale(bossStamina);
        return true;
    }
    // Rifle shots and arrows only show that they struck.
    callHitEffect(*area);
    battleScene->soundManager->seRequest(area->hitSeKind);
    commandDamage();
    return false;
}

void Boss::calcStateDamage() {
    // Zero is tested before counting down: a damageCount of 3 takes three updates to reach 0, and
    // the fourth returns to Normal. The kind's normal behaviour resumes one update later.
    if (damageCount <= 0) {
        state = BossStateKind::Normal;
        resetDamage();
    } else {
        --damageCount;
    }
}

// Starts the death without looking at the stamina: the decision belongs to the caller. corpseCount
// is not set here, so the wait is whatever it holds by then.
void Boss::checkThisRemove() {
    battleScene->captureScreenshot();
    battleScene->soundManager->seRequest(SeKind::of(SeKind::ExplosionLightSweep));
    battleScene->soundManager->seRequest(SeKind::of(SeKind::Splash01_03));
    changeAnime(BossAnimeKind::Corpse, false);
    state = BossStateKind::Corpse;
    calcEffectRemove();
    commandDead();
}

void Boss::calcStateCorpse() {
    // Cleared before update applies the movement, so the corpse does not slide on with its last
    // speed.
    animusPoint = {0, 0};
    if (corpseCount <= 0) {
        battleScene->soundManager->seRequest(SeKind::of(SeKind::Land01));
        const Point at = point;
        battleScene->allExplosionStart(at);
        state = BossStateKind::Remove;
    } else {
        --corpseCount;
    }
}

void Boss::changeAnime(BossAnimeKind::Index animeKind, bool force) {
    std::string section = commandChangeAnime(BossAnimeKind::sectionName(animeKind));
    // The comparison uses the name the hook returned. An unchanged section plays on without a
    // restart unless force is set.
    if (section == isAnime && !force) return;
    isAnime = std::move(section);
    // View and logic clip get the same section, which keeps the picture and the hit marker
    // together.
    bossViewOrder->callBossAnime(isAnime);
    logicClip->playhead.gotoSection(isAnime);
}

double Boss::calcWalkAngleRadian(double rotation) {
    // A draw of 0.75 with a rotation of 0.5 adds 0.25 radians. Turns add up from call to call, so
    // the heading wanders.
    basicAngle += rotation * (2 * mersenne->nextReal() - 1);
    return basicAngle;
}

void Boss::calcWalkAnglePoint(double angle) { walkAnglePoint = {std::cos(angle), std::sin(angle)}; }

void Boss::calcAnimusPoint() {
    animusPoint = {walkAnglePoint.x * basicSpeed, walkAnglePoint.y * basicSpeed};
    // Drawn even when the boss heads inwards, so each call takes one number from the generator.
    const double r = mersenne->nextReal();
    const double middle = BattleConstant::STAGE_W / 2;
    const bool outwards = (walkAnglePoint.x < 0 && point.x < middle) || (walkAnglePoint.x > 0 && point.x > middle);
    // Heading away from the middle, the boss turns back at the rate avoidWallRate: a speed of -1.2
    // in the left half becomes 1.2. Exactly at the middle it does not turn.
    if (outwards && r < avoidWallRate) {
        animusPoint.x = -animusPoint.x;
        walkAnglePoint.x = -walkAnglePoint.x;
    }
}

void Boss::startAiState() { inherit(); }
void Boss::resetDamage() { inherit(); }
void Boss::initializeStatus() { inherit(); }
// Called from run, so a kind without its own clip fails when it starts, before its first update.
std::shared_ptr<clipweave::LogicClip> Boss::createLogicClip() { throw std::runtime_error("未定義"); }
void Boss::commandWall() { inherit(); }
void Boss::commandNormal() { inherit(); }
void Boss::commandDead() { inherit(); }
void Boss::commandDamage() { inherit(); }
std::string Boss::commandChangeAnime(const std::string&) { inherit(); }
void Boss::commandBomb() { inherit(); }
void Boss::calcGravity() { inherit(); }

}  // namespace sproutfall::scene::battle::enemy
