/*
 * Teaches the aim hold: the first execute creates the page, the ring and the count-down, and from
 * then on either the ring or the count is shown, depending on whether a press is held. Once the
 * cone is narrow enough the ring is removed and ShotRifle takes over. The page and the count stay
 * with the process, because later steps change the one and hide the other.
 */
#include "sproutfall/scene/battle/stage/_TutorialProcess/FocusAttention.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

using effect::TutorialEffect;
using effect::TutorialEffectKind;

FocusAttention::FocusAttention(TutorialProcess&) {}

void FocusAttention::execute(TutorialProcess& process) {
    BattleSceneParent& scene = *process.battleScene;
    // Done here and not in the constructor, so that the markers appear after the start wait and
    // not at the change of step.
    if (!startFlag) {
        process.kind = TutorialProcessKind::FocusAttention;
        process.tutorialEffectAccount =
            std::make_shared<TutorialEffect>(platform::geom::Point{240, 150}, TutorialEffectKind::Account);
        scene.createTutorialEffectObject(process.tutorialEffectAccount);
        process.tutorialEffectCircleButton =
            std::make_shared<TutorialEffect>(platform::geom::Point{100, 100}, TutorialEffectKind::CircleButton);
        scene.createTutorialEffectObject(process.tutorialEffectCircleButton);
        process.tutorialEffectCount =
            std::make_shared<TutorialEffect>(platform::geom::Point{210, 570}, TutorialEffectKind::Count);
        scene.createTutorialEffectObject(process.tutorialEffectCount);
        startFlag = true;
    }
    TutorialEffect& ring = *process.tutorialEffectCircleButton;
    TutorialEffect& count = *process.tutorialEffectCount;
    if (scene.firstMouseClickPoint) {
        ring.setVisible(false);
        // Each aim counts down from the start again.
        if (!count.visible) count.countRestart();
        // Comes after the visibility test, so the count restarts once per press and not on every
        // frame.
        count.setVisible(true);
    } else {
        ring.setVisible(true);
        count.setVisible(false);
        ring.setPoint(platform::geom::Point{scene.shotButtonPoint});
    }
    if (process.checkAimingAngle() < TUTORIAL_AIMING_ANGLE) {
        scene.removeTutorialEffectObject(process.tutorialEffectCircleButton);
        process.setAiState<ShotRifle>();
    }
}

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
