#pragma once
// Straight across the field, the way it entered; the run starts in the same update.
#include "sproutfall/scene/battle/enemy/_EnemyNasu/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

class AngleChange : public AiState {
public:
    explicit AngleChange(EnemyNasu& owner);
    void execute(EnemyNasu& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
