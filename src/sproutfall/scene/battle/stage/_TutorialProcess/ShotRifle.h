#pragma once
// The second step, page B: the next release ends it, whether it fires or not.
#include "sproutfall/scene/battle/stage/_TutorialProcess/AiState.h"

namespace sproutfall::scene::battle::stage::_TutorialProcess {

class ShotRifle : public AiState {
public:
    explicit ShotRifle(TutorialProcess& process);
    void execute(TutorialProcess& process) override;
};

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
