#pragma once
// The third step, page C after 50 frames: one scarecrow, which has to be hit on its bomb.
#include "sproutfall/scene/battle/stage/_TutorialProcess/AiState.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

class HitEnemy : public AiState {
public:
    explicit HitEnemy(TutorialProcess& process);
    void execute(TutorialProcess& process) override;

    bool startFlag = false;
};

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
