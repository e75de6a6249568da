#pragma once
// A short walk of 25 updates at 2.8 a frame, on an angle drawn between right and left across
// the bottom half of a turn and turned towards the middle line; it leaves the walk at y 350 at
// most.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class Walk : public AiState {
public:
    explicit Walk(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;

    // The count at which the walk ends.
    int32_t stopCount;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
