#pragma once
// Ten frames on the move at the kept walking velocity, in the air or on the ground; a wall's turn
// is kept for the next walk.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

class Move : public AiState {
public:
    explicit Move(EnemyMiniBean& owner);
    void execute(EnemyMiniBean& owner) override;

    int32_t count;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
