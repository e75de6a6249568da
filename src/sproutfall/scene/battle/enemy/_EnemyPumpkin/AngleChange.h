#pragma once
// A fresh heading, 70 to 110 degrees (one draw), and the walk starts in the same update. A manual
// pumpkin keeps its heading and velocity.
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

class AngleChange : public AiState {
public:
    explicit AngleChange(EnemyPumpkin& owner);
    void execute(EnemyPumpkin& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
