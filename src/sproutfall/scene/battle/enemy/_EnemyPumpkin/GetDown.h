#pragma once
// The landing: the pumpkin pops up, readies its bomb (which can be hit from now on) and stands
// for 30 updates before it sets off.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

class GetDown : public AiState {
public:
    explicit GetDown(EnemyPumpkin& owner);
    void execute(EnemyPumpkin& owner) override;

    int32_t count = 0;
    int32_t countLimit;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
