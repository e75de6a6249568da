#pragma once
// The landing: it pops up, readies its guarded bomb (which can be hit from now on, and shows hits
// as on armour) and stands for 24 updates before its first hop.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyGuardHopper/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper {

class GetDown : public AiState {
public:
    explicit GetDown(EnemyGuardHopper& owner);
    void execute(EnemyGuardHopper& owner) override;

    int32_t count = 0;
    int32_t countLimit;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyGuardHopper
