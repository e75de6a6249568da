#pragma once
// One state of an onion's AI: its constructor performs the entry actions, execute its step of
// one update.
namespace sproutfall::scene::battle::enemy {
class EnemyOnion;
}

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyOnion& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
