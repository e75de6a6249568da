#pragma once
// The fourth step, page D after 30 frames: two scarecrows, both to be cleared.
#include "sproutfall/scene/battle/stage/_TutorialProcess/AiState.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

class HitEnemyRetry : public AiState {
public:
    explicit HitEnemyRetry(TutorialProcess& process);
    void execute(TutorialProcess& process) override;

    bool startFlag = false;
};

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
