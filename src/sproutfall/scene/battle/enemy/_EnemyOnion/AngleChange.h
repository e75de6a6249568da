#pragma once
// A manual onion's turn before each walk: nothing to choose, the walk starts in the next update.
#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class AngleChange : public AiState {
public:
    explicit AngleChange(EnemyOnion& owner);
    void execute(EnemyOnion& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
