#pragma once
// The landing: the onion pops up, readies its bomb (which can be hit from now on) and stands for
// 25 updates before it starts to shoot, or to walk on a manual course.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class GetDown : public AiState {
public:
    explicit GetDown(EnemyOnion& owner);
    void execute(EnemyOnion& owner) override;

    int32_t count = 0;
    int32_t countLimit;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
