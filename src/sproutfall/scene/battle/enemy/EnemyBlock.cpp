/*
 * Steps a standing obstacle through its life: it appears, stands, and leaves either broken by a
 * blast or retired, both ending in Remove when a countdown in update runs out. The start, run,
 * must come first, because it fetches the clip that update advances and sets the countdowns. A
 * blast in calcDamage only marks the block CorpseReady; checkThisCorpse then lets the corpse
 * countdown begin. The hit circle is read again from the clip's marker in every update, so
 * collision follows the animation.
 */
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"

#include <algorithm>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::Marker;
using util::BattleConstant;
using util::SeKind;

namespace {
const std::string kMarkerBody = "marker_body";
constexpr int32_t ENDLESS_LIFE_COUNT = 100;
}  // namespace

EnemyBlock::EnemyBlock(const std::shared_ptr<stage::EnemyPlan>& plan)
    : endlessLifeCount(ENDLESS_LIFE_COUNT), appearancePoint(plan->appearancePoint), cutinType(plan->cutinType) {
    displayReverse = plan->displayReverse;
    // The constructor only copies from the plan; the clip, the hit circle and the final position
    // do not exist until this handler has run.
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The view holds this block in turn: let go of it once the block has left.
    gear.releaseTask([this] { enemyViewOrder = nullptr; });
}

void EnemyBlock::run() {
    kind = EnemyClassKind::Bamboo;
    enemyScale = 0.8;
    shadowScale = 4;
    explosionR = 60;
    partPoint = {0, 0};
    partCount = 1;
    partSize = 20;
    partWeight = 12;
    appearanceCount = 10;
    retireCount = 13;
    corpseCount = 26;

    // It plays on from its first frame by itself; its appearance is taken as asked for.
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyBamboo);
    // Has to precede placeInsideWalls, which needs hitR and hitPoint from this first marker.
    markerUpdate();
    isAnime = EnemyBlockAnimeKind::sectionName(EnemyBlockAnimeKind::Appearance);

    point = {0, 0};
    state = EnemyBlockStateKind::Appearance;
    hitEffectKind = HitEffectKind::Block;
    placeInsideWalls();
}

void EnemyBlock::placeInsideWalls() {
    // The circle's left edge is x + hitPoint.x - hitR, its right edge x + hitPoint.x + hitR.
    const double low = BattleConstant::WALL_L + hitR - hitPoint.x;
    // With hitR 20 and hitPoint.x 5, x may run from WALL_L + 15 to WALL_R - 25, which puts the
    // circle's edges exactly on the walls at either end.
    const double high = BattleConstant::WALL_R - hitR - hitPoint.x;
    point.x = appearancePoint.x;
    if (point.x < low)
        point.x = low;
    else if (point.x > high)
        point.x = high;
    point.y = std::max(appearancePoint.y, hitR);
}

// Answers 1 while run has not yet fetched the clip.
int32_t EnemyBlock::getCurrentFrame() const { return logicClip ? logicClip->playhead.currentFrame : 1; }

void EnemyBlock::update() {
    switch (state) {
        case EnemyBlockStateKind::Appearance:
            // The count is tested before it is lowered: from 10, ten updates bring it to 0 and the
            // eleventh makes the block Normal. The retire and corpse counts work the same way.
            if (appearanceCount <= 0) {
                if (cutinType) battleScene->enemyCutinAnime(EnemyClassKind::Bamboo);
                setState(EnemyBlockStateKind::Normal);
            } else {
                --appearanceCount;
            }
            break;
        case EnemyBlockStateKind::Retire:
            if (retireCount <= 0)
                setState(EnemyBlockStateKind::Remove);
            else
                --retireCount;
            break;
        case EnemyBlockStateKind::Corpse:
            if (corpseCount <= 0)
                setState(EnemyBlockStateKind::Remove);
            else
                --corpseCount;
            break;
        // Normal and CorpseReady have no countdown here; they are left through calcDamage and the
        // checkThis methods.
        default: break;
    }
    logicClip->playhead.advanceFrame();
    markerUpdate();
    calcEffectHoldPoint();
}

void EnemyBlock::markerUpdate() {
    markerBody = logicClip->getCurrentMarker(kMarkerBody);
    const Marker body(markerBody);
    hitR = body.scaleX() * SCALE_TO_R_RATE * enemyScale;
    // The facing mirrors only the x offset, just as the view mirrors the picture, so the circle
    // stays on the drawn block.
    hitPoint = {body.x() * displayReverse * enemyScale, body.y() * enemyScale};
    hitSortY = point.y;
}

// CorpseReady already fails this test, so a second blast that asks here first cannot count the
// same kill twice.
bool EnemyBlock::isHitValid(const std::shared_ptr<attack::AttackArea>&) { return state == EnemyBlockStateKind::Normal; }

bool EnemyBlock::calcDamage(const std::shared_ptr<attack::AttackArea>& area) {
    if (area->isCircle()) {
        changeAnime(EnemyBlockAnimeKind::Corpse);
        state = EnemyBlockStateKind::CorpseReady;
        calcEffectRemove();
        enemyViewOrder->callEnemyBlockState(state);
        enemyDeadNumberCalc(EnemyClassKind::Bamboo);
        return true;
    }
    changeAnime(EnemyBlockAnimeKind::Damage);
    battleScene->soundManager->seRequest(SeKind::of(SeKind::HitBamboo));
    callHitEffect(*area);
    return false;
}

void EnemyBlock::checkThisCorpse() {
    battleScene->soundManager->seRequest(SeKind::of(SeKind::Splash01_03));
    // After calcDamage the corpse section is already playing, so this returns early and the pose
    // is not restarted.
    changeAnime(EnemyBlockAnimeKind::Corpse);
    setState(EnemyBlockStateKind::Corpse);
    calcEffectRemove();
    isShadowDisplay = false;
    // Only a broken block adds to this total; a retired one passes through checkThisRetire and
    // counts nothing.
    battleScene->challengeListPeek->setNumber(
        challenge::date::ChallengeNumberKind2::of(challenge::date::ChallengeNumberKind2::TotalBambooHunt), 1);
}

void EnemyBlock::checkThisRetire() {
    changeAnime(EnemyBlockAnimeKind::Retire);
    setState(EnemyBlockStateKind::Retire);
    calcEffectRemove();
    isShadowDisplay = false;
}

// The first 100 calls bring the count from 100 to 0 and the next one retires the block. The state
// is not looked at here, so the caller decides which blocks are counted.
void EnemyBlock::checkThisRetireEndless() {
    if (endlessLifeCount <= 0) checkThisRetire();
    --endlessLifeCount;
}

void EnemyBlock::changeAnime(EnemyBlockAnimeKind::Index animeKind) {
    const std::string& section = EnemyBlockAnimeKind::sectionName(animeKind);
    // Every line hit shakes it afresh.
    if (section == isAnime && animeKind != EnemyBlockAnimeKind::Damage) return;
    isAnime = section;
    enemyViewOrder->callEnemyBlockAnime(isAnime);
    logicClip->playhead.gotoSection(isAnime);
}

void EnemyBlock::setState(EnemyBlockStateKind::Index next) {
    state = next;
    enemyViewOrder->callEnemyBlockState(state);
}

}  // namespace sproutfall::scene::battle::enemy
