#pragma once
// One state of an eggplant's AI: its constructor performs the entry actions, execute its step of
// one update.
namespace sproutfall::scene::battle::enemy {
class EnemyNasu;
}

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyNasu& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
