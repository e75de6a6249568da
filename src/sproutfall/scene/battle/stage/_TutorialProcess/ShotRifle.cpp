/*
 * Turns to page B on entry, then polls nextFlag, which is raised from outside the step.
 */
#include "sproutfall/scene/battle/stage/_TutorialProcess/ShotRifle.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

ShotRifle::ShotRifle(TutorialProcess& process) {
    process.kind = TutorialProcessKind::ShotRifle;
    // Drops a signal raised during the aiming step, so that only one given after this change ends
    // ShotRifle.
    process.agendumMoveEnd();
    process.wait = 0;
    process.tutorialEffectAccount->changeAccountAnime(effect::TutorialAccountEffectKind::B);
}

void ShotRifle::execute(TutorialProcess& process) {
    if (process.nextFlag) process.setAiState<HitEnemy>();
}

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
