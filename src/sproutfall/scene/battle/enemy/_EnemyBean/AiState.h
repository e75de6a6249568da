#pragma once
// One state of a bean's AI: its constructor performs the entry actions, execute its step
// of one update.
namespace sproutfall::scene::battle::enemy {
class EnemyBean;
}

namespace sproutfall::scene::battle::enemy::_EnemyBean {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(EnemyBean& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
