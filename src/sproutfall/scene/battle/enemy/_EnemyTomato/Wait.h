#pragma once
// A stand of 50 to 54 updates (52 for a manual tomato) before the next turn.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class Wait : public AiState {
public:
    explicit Wait(EnemyTomato& owner);
    void execute(EnemyTomato& owner) override;

    int32_t count = 0;
    int32_t length;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
