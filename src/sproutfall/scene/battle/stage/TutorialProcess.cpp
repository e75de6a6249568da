/*
 * Drives the tutorial by ticking the current step from update, with wait and nextFlag as the state
 * the steps share. The steps after the first reset both on entry, and the scarecrow count raises
 * nextFlag when it falls to zero. startAiState has to come before the start wait runs out, because
 * update then runs whatever step is set.
 */
#include "sproutfall/scene/battle/stage/TutorialProcess.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"

namespace sproutfall::scene::battle::stage {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(TutorialProcess, lattix::core::GearHolderImpl,
                       M::absorb("battleScene", &TutorialProcess::battleScene),
                       M::handler("runHitAreaObject", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &TutorialProcess::runHitAreaObject))

TutorialProcess::TutorialProcess() {
    // The scene holds the process; the markers are the scene's children.
    gear.releaseTask([this] {
        battleScene = nullptr;
        tutorialEffectAccount = nullptr;
        tutorialEffectCircleButton = nullptr;
        tutorialEffectCount = nullptr;
        tutorialEffectLine = nullptr;
    });
}

void TutorialProcess::update() {
    // A wait of 15 takes 15 calls to count down, so the step runs on the 16th.
    if (wait <= 0)
        aiState->execute(*this);
    else
        --wait;
}

void TutorialProcess::startAiState() { setAiState<_TutorialProcess::FocusAttention>(); }

void TutorialProcess::screenTutorialEnemyDecrease() {
    --screenTutorialEnemy;
    // Two scarecrows take the count from 2 to 1 to 0, and nextFlag goes up at 0.
    if (screenTutorialEnemy <= 0) agendumMove();
}

void TutorialProcess::runHitAreaObject() {
    kind = TutorialProcessKind::No;
    nextFlag = false;
    screenTutorialEnemy = 0;
    // FocusAttention's constructor leaves wait alone, so entering that step does not cut this wait
    // short.
    wait = START_WAIT;
    tutorialEnd = false;
}

double TutorialProcess::checkAimingAngle() const { return battleScene->lineOfFire->aimingAngle; }

}  // namespace sproutfall::scene::battle::stage
