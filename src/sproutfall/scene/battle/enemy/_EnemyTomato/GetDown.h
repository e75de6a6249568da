#pragma once
// The landing: the tomato pops up, readies its bomb (which can be hit from now on) and stands for
// 30 updates before its first turn.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyTomato/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyTomato {

class GetDown : public AiState {
public:
    explicit GetDown(EnemyTomato& owner);
    void execute(EnemyTomato& owner) override;

    int32_t count = 0;
    int32_t countLimit;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyTomato
