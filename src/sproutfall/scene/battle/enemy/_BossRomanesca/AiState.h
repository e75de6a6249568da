#pragma once
// One state of the Romanesca's AI: its constructor performs the entry actions, execute its step
// of one update.
namespace sproutfall::scene::battle::enemy {
class BossRomanesca;
}

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class AiState {
public:
    virtual ~AiState() = default;
    virtual void execute(BossRomanesca& owner) = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
