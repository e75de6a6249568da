/*
 * Runs the closing step in two executes with a wait between them: the first shows the page and the
 * line and arms nextFlag, the second finds it raised and sets tutorialEnd.
 */
#include "sproutfall/scene/battle/stage/_TutorialProcess/AggerAccount.h"

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

AggerAccount::AggerAccount(TutorialProcess& process) {
    process.kind = TutorialProcessKind::AggerAccount;
    // The cleared scarecrows left nextFlag raised; kept, it would end the tutorial on the first
    // execute.
    process.agendumMoveEnd();
    process.wait = 30;
}

void AggerAccount::execute(TutorialProcess& process) {
    // The signal armed by the first call ends the tutorial on the call after its wait.
    if (process.nextFlag) process.tutorialEnd = true;
    if (!startFlag) {
        process.tutorialEffectAccount->changeAccountAnime(effect::TutorialAccountEffectKind::E);
        process.tutorialEffectLine =
            std::make_shared<effect::TutorialEffect>(platform::geom::Point{240, 550}, effect::TutorialEffectKind::Line);
        process.battleScene->createTutorialEffectObject(process.tutorialEffectLine);
        // Takes 120 updates to count down, so tutorialEnd is set on the 121st after this one.
        process.wait = 120;
        process.agendumMove();
        startFlag = true;
    }
}

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
