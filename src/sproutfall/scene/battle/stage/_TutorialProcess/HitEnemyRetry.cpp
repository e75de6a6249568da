/*
 * Repeats the exercise with two scarecrows made in one execute, then polls nextFlag until both are
 * gone.
 */
#include "sproutfall/scene/battle/stage/_TutorialProcess/HitEnemyRetry.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

HitEnemyRetry::HitEnemyRetry(TutorialProcess& process) {
    process.kind = TutorialProcessKind::HitEnemyRetry;
    process.agendumMoveEnd();
    process.wait = 30;
}

void HitEnemyRetry::execute(TutorialProcess& process) {
    if (!startFlag) {
        process.tutorialEffectAccount->changeAccountAnime(effect::TutorialAccountEffectKind::D);
        // Both are made in the same call, so removing the first cannot bring the count to 0 before
        // the second exists.
        process.battleScene->createEnemyTutorial({400, 380}, true);
        process.battleScene->createEnemyTutorial({80, 560}, true);
        startFlag = true;
    }
    if (process.nextFlag) process.setAiState<AggerAccount>();
}

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
