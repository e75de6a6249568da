/*
 * Puts up page C and one scarecrow on the first execute after the wait, then polls nextFlag until
 * the scarecrow's removal raises it.
 */
#include "sproutfall/scene/battle/stage/_TutorialProcess/HitEnemy.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

HitEnemy::HitEnemy(TutorialProcess& process) {
    process.kind = TutorialProcessKind::HitEnemy;
    // The signal that ended ShotRifle is still raised here and would otherwise end this step as
    // soon as it ran.
    process.agendumMoveEnd();
    process.wait = 50;
    process.tutorialEffectCount->setVisible(false);
}

void HitEnemy::execute(TutorialProcess& process) {
    if (!startFlag) {
        process.tutorialEffectAccount->changeAccountAnime(effect::TutorialAccountEffectKind::C);
        process.battleScene->createEnemyTutorial({150, 400}, true);
        startFlag = true;
    }
    if (process.nextFlag) process.setAiState<HitEnemyRetry>();
}

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
