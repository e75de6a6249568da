#pragma once
// The first step, page A: hold a press in the aiming zone until the cone has narrowed. The ring
// marks the shot button while nothing is held, the count-down runs while an aim is held.
#include "sproutfall/scene/battle/stage/_TutorialProcess/AiState.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

class FocusAttention : public AiState {
public:
    explicit FocusAttention(TutorialProcess& process);
    void execute(TutorialProcess& process) override;

    // The spread below which the step is over, in radians.
    static const double TUTORIAL_AIMING_ANGLE;

    bool startFlag = false;
};

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
