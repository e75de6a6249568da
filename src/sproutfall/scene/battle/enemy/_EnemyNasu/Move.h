#pragma once
// The run across the field at full speed, until it is past the far side and leaves.
#include "sproutfall/scene/battle/enemy/_EnemyNasu/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

class Move : public AiState {
public:
    explicit Move(EnemyNasu& owner);
    void execute(EnemyNasu& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
