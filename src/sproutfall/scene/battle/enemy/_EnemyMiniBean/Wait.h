#pragma once
// Eight frames standing, then a hop into the next walk.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

class Wait : public AiState {
public:
    explicit Wait(EnemyMiniBean& owner);
    void execute(EnemyMiniBean& owner) override;

    int32_t count;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
