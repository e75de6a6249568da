#pragma once
// The last step, page E after 30 frames: the defence line is shown, and 120 frames later the
// tutorial is over.
#include "sproutfall/scene/battle/stage/_TutorialProcess/AiState.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

class AggerAccount : public AiState {
public:
    explicit AggerAccount(TutorialProcess& process);
    void execute(TutorialProcess& process) override;

    bool startFlag = false;
};

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
