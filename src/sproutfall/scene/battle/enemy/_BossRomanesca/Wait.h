#pragma once
// The Romanesca stands still until the spawner has finished its formation, then picks the next
// one; its count only ends the pose it came in with.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class Wait : public AiState {
public:
    explicit Wait(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
