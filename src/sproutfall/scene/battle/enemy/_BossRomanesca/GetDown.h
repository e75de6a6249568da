#pragma once
// The landing: the Romanesca pops up with a shake and starts the boss gauge, and stands out of
// reach for 50 updates before it turns the battle to its formations.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class GetDown : public AiState {
public:
    explicit GetDown(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;

    int32_t count = 0;
    int32_t countLimit;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
