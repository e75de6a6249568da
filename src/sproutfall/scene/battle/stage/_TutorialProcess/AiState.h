#pragma once
// One step of the tutorial: its constructor performs the entry actions at the change, execute
// its part of each frame the process does not wait.
namespace sproutfall::scene::battle::stage {
class TutorialProcess;
}

namespace sproutfall::scene::battle::stage::_TutorialProcess {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(TutorialProcess& process) = 0;
};

}  // namespace sproutfall::scene::battle::stage::_TutorialProcess
