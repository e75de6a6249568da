#pragma once
// One state of a paprika's or a pepper's AI: its constructor performs the entry actions, execute
// its step of one update.
namespace sproutfall::scene::battle::enemy {
class EnemyGuardHopper;
}

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyGuardHopper& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
