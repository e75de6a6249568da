#pragma once
// The eggplant enters beside the field, four body radii out on the side its facing gives, and
// sets off across it in its first frame.
#include "sproutfall/scene/battle/enemy/_EnemyNasu/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyNasu {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyNasu& owner);
    void execute(EnemyNasu& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyNasu
