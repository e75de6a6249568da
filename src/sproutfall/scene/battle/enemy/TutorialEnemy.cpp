/*
 * Takes a scarecrow target through four states: update counts Appearance down to Normal, a hit
 * turns it to Corpse in calcDamage, and update counts that down to Remove. The hit circle is read
 * again from the clip's bomb marker after each frame advance. run has to come before update, since
 * it makes the clip that update moves.
 */
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::enemy {

using util::SeKind;

namespace {
const std::string kMarkerBomb = "marker_bomb";
const std::string kCorpse = "corpse";
}  // namespace

TutorialEnemy::TutorialEnemy(const platform::geom::Point& at, bool withHint) : tutorialEffectCircleBombFlag(withHint) {
    point = at;
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] { tutorialEffectCircleBomb = nullptr; });
}

void TutorialEnemy::run() {
    logicClip = createLogicClip();
    markerUpdate();
    z = 0;
    state = TutorialEnemyStateKind::Appearance;
    hitEffectKind = HitEffectKind::Bomb;
    battleScene->soundManager->seRequest(SeKind::of(SeKind::Land01));
}

std::shared_ptr<clipweave::LogicClip> TutorialEnemy::createLogicClip() {
    tutorialEnemyLogicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::EnemyKakashi);
    return tutorialEnemyLogicClip;
}

int32_t TutorialEnemy::getCurrentFrame() const { return logicClip ? logicClip->playhead.currentFrame : 1; }

// hitPoint is the marker's offset from point, and the x scale alone gives the radius: a scaleX of
// 0.5 makes hitR half of SCALE_TO_R_RATE.
void TutorialEnemy::markerUpdate() {
    markerBomb = logicClip->getCurrentMarker(kMarkerBomb);
    const clipweave::Marker bomb(markerBomb);
    hitR = bomb.scaleX() * SCALE_TO_R_RATE;
    hitPoint = {bomb.x(), bomb.y()};
}

void TutorialEnemy::update() {
    if (state == TutorialEnemyStateKind::Appearance) {
        // The test comes before the decrement, so a start of 11 takes twelve updates to reach -1,
        // and the thirteenth makes the scarecrow hittable.
        if (appearanceCount >= 0) {
            --appearanceCount;
        } else {
            state = TutorialEnemyStateKind::Normal;
            if (tutorialEffectCircleBombFlag) {
                // On the bomb, where the shot has to go.
                const platform::geom::Point bomb = {point.x + hitPoint.x, point.y + hitPoint.y};
                tutorialEffectCircleBomb =
                    std::make_shared<effect::TutorialEffect>(bomb, effect::TutorialEffectKind::CircleBomb);
                battleScene->createTutorialEffectObject(tutorialEffectCircleBomb);
            }
        }
    } else if (state == TutorialEnemyStateKind::Corpse) {
        // Same counting: 24 lasts 25 updates and the next one sets Remove.
        if (corpseCount >= 0)
            --corpseCount;
        else
            state = TutorialEnemyStateKind::Remove;
    }
    // The clip moves before the marker is read, so the hit circle belongs to the frame
    // getCurrentFrame now reports.
    logicClip->playhead.advanceFrame();
    markerUpdate();
}

bool TutorialEnemy::isHitValid(const std::shared_ptr<attack::AttackArea>&) { return checkValidStatus(); }

bool TutorialEnemy::calcDamage(const std::shared_ptr<attack::AttackArea>& area) {
    // From here isHitValid refuses further hits while the end plays.
    state = TutorialEnemyStateKind::Corpse;
    logicClip->playhead.gotoSection(kCorpse);
    // Null when no hint was asked for or the ring has not been shown yet.
    if (tutorialEffectCircleBomb) {
        battleScene->removeTutorialEffectObject(tutorialEffectCircleBomb);
        tutorialEffectCircleBomb = nullptr;
    }
    callHitEffect(*area);
    battleScene->soundManager->seRequest(SeKind::of(SeKind::Hit01));
    return false;
}

}  // namespace sproutfall::scene::battle::enemy
