#pragma once
// One state of a tomato's AI: its constructor performs the entry actions, execute its step of
// one update.
namespace sproutfall::scene::battle::enemy {
class EnemyTomato;
}

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyTomato& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
