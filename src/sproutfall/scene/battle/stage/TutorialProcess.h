#pragma once
// The script of the tutorial battle: after a wait of 15 frames, five steps in a fixed order teach
// holding the aim, releasing to shoot, hitting a scarecrow's bomb, clearing two scarecrows and
// minding the defence line, each with its page and guide markers. Each frame it either counts
// down a wait or runs the current step; when the last step is over it raises its end flag.
#include <cstdint>
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/enemy/AiStateSlots.h"
#include "sproutfall/scene/battle/stage/TutorialProcessKind.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/AggerAccount.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/AiState.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/FocusAttention.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/HitEnemy.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/HitEnemyRetry.h"
#include "sproutfall/scene/battle/stage/_TutorialProcess/ShotRifle.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}
namespace sproutfall::scene::battle::effect {
class TutorialEffect;
}

namespace sproutfall::scene::battle::stage {

class TutorialProcess : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(TutorialProcess)
public:
    // Frames before the first step runs.
    static constexpr int32_t START_WAIT = 15;

    TutorialProcess();

    // One frame: the wait counts down, or the current step runs.
    void update();
    void startAiState();
    // The scene made a scarecrow, or removed one; the last one removed ends the step.
    void screenTutorialEnemyIncrease() { ++screenTutorialEnemy; }
    void screenTutorialEnemyDecrease();
    // The start-up (Run handler).
    void runHitAreaObject();
    // The aim's current spread, in radians.
    double checkAimingAngle() const;
    void agendumMoveEnd() { nextFlag = false; }
    void agendumMove() { nextFlag = true; }
    // Changes to the step: its entry actions run now, its first execute after the wait it sets.
    template <typename State>
    void setAiState() {
        aiState = aiStates.enter<State>(*this);
    }

    std::string toString() const override { return "[object TutorialProcess]"; }

    std::shared_ptr<BattleSceneParent> battleScene;
    _TutorialProcess::AiState* aiState = nullptr;
    TutorialProcessKind::Index kind = TutorialProcessKind::No;
    int32_t wait = 0;
    bool nextFlag = false;
    // Scarecrows alive.
    int32_t screenTutorialEnemy = 0;
    bool tutorialEnd = false;
    std::shared_ptr<effect::TutorialEffect> tutorialEffectAccount;
    std::shared_ptr<effect::TutorialEffect> tutorialEffectCircleButton;
    std::shared_ptr<effect::TutorialEffect> tutorialEffectCount;
    std::shared_ptr<effect::TutorialEffect> tutorialEffectLine;

private:
    enemy::AiStateSlots<_TutorialProcess::AiState, _TutorialProcess::FocusAttention, _TutorialProcess::ShotRifle,
                        _TutorialProcess::HitEnemy, _TutorialProcess::HitEnemyRetry, _TutorialProcess::AggerAccount>
        aiStates;
};

}  // namespace sproutfall::scene::battle::stage
