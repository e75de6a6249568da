#pragma once
// A fresh heading before each hop, 30 to 60 degrees, maybe turned back towards the middle (two
// draws); the hop starts in the same update. A manual one keeps its course.
#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

class AngleChange : public AiState {
public:
    explicit AngleChange(EnemyGuardHopper& owner);
    void execute(EnemyGuardHopper& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
