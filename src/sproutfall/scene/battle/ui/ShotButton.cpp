/*
 * Each update copies the aim's angle and cone visibility from the scene's line of fire, moves the
 * point, picks the pose and then advances the logic clip by one frame. The view reads the
 * resulting point and frame through the peek interface. The clip is made in runHitAreaObject, so
 * that has to come before the first update.
 */
#include "sproutfall/scene/battle/ui/ShotButton.h"

#include <cmath>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::ui {

using lattix::core::GearDispatcherKind;
using util::BattleConstant;

LATTIX_GEAR_META_TABLE(ShotButton, Entity, M::absorb("feedbackContainer", &ShotButton::feedbackContainer),
                       M::absorb("battleScene", &ShotButton::battleScene),
                       M::handler("runHitAreaObject", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &ShotButton::runHitAreaObject))

void ShotButton::runHitAreaObject() {
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(CLIP_KEY);
    shotButtonLogicClip = logicClip;
    // This is the ellipse formula of update at a quarter turn: cosine 0 leaves x at the player and
    // sine 1 gives the full vertical radius downwards.
    point = {BattleConstant::PLAYER_POINT.x, BattleConstant::PLAYER_POINT.y + SHOT_BUTTON_DISTANCE * DISTANCE_Y_RATE};
    changeAnime(ShotButtonStateKind::Normal, false);
}

void ShotButton::update(const platform::geom::Point& mousePoint, bool, bool firstMouseClickPoint) {
    const auto& aim = *battleScene->lineOfFire;
    angle = aim.nextAngle;
    visibleState = aim.visibleState;
    // The tutorial reads where the button stood before this step.
    battleScene->setShotButtonPoint(point);
    // It follows the finger only below the player line and stays where it was left otherwise.
    if (firstMouseClickPoint && mousePoint.y >= BattleConstant::PLAYER_POINT.y) {
        // Only the sine term is scaled by DISTANCE_Y_RATE, which flattens the circle into an
        // ellipse. At angle 0 the point is SHOT_BUTTON_DISTANCE to the right of the player and
        // level with it.
        point = {BattleConstant::PLAYER_POINT.x + std::cos(angle) * SHOT_BUTTON_DISTANCE,
                 BattleConstant::PLAYER_POINT.y + std::sin(angle) * SHOT_BUTTON_DISTANCE * DISTANCE_Y_RATE};
    }
    if (firstMouseClickPoint) {
        changeAnime(ShotButtonStateKind::Drag, false);
    } else if (isAnime == ShotButtonStateKind::sectionName(ShotButtonStateKind::Drag)) {
        // The press has just ended: the release pose only when the cone was up at its last update.
        changeAnime(isVisibleState ? ShotButtonStateKind::GetOff : ShotButtonStateKind::Normal, false);
    }
    // Stored after the pose is chosen, so the release branch sees the previous update's cone. If
    // the cone was up in the last update of the press and is gone in the next, GetOff is still
    // chosen.
    isVisibleState = visibleState;
    logicClip->playhead.advanceFrame();
}

void ShotButton::changeAnime(ShotButtonStateKind::Index kind, bool restart) {
    const std::string& section = ShotButtonStateKind::sectionName(kind);
    // An unset isAnime equals no section name, so the first call gets through. Later calls with
    // the same pose return here, which lets the drag section play on instead of restarting at
    // every update of a press.
    if (isAnime == section && !restart) return;
    isAnime = section;
    logicClip->playhead.gotoSection(section);
}

int32_t ShotButton::getCurrentFrame() const { return logicClip->playhead.currentFrame; }

}  // namespace sproutfall::scene::battle::ui
