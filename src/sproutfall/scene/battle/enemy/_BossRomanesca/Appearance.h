#pragma once
// The Romanesca falls in from 550 above (240, 200), ever faster, and lands when its height reaches
// the ground; on stage 10 its landing plays its cut-in.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class Appearance : public AiState {
public:
    explicit Appearance(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;

    // The fall's speed grows by this factor each update.
    double acceleration;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
