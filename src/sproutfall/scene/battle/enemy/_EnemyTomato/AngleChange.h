#pragma once
// A fresh turn: a new walking direction near the base one, maybe turned back towards the middle,
// and the walk starts in the same update. A manual tomato keeps its direction.
#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class AngleChange : public AiState {
public:
    explicit AngleChange(EnemyTomato& owner);
    void execute(EnemyTomato& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
