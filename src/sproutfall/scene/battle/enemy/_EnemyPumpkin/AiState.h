#pragma once
// One state of a pumpkin's AI: its constructor performs the entry actions, execute its step of
// one update.
namespace sproutfall::scene::battle::enemy {
class EnemyPumpkin;
}

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyPumpkin& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
