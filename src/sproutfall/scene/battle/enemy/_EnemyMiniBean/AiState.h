#pragma once
// One state of a mini bean's AI: its constructor performs the entry actions, execute its step
// of one update.
namespace sproutfall::scene::battle::enemy {
class EnemyMiniBean;
}

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyMiniBean& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
