#pragma once
// The Romanesca falls in from 550 above (240, 200), ever faster, and lands when its height reaches
// the ground; on stage 10 its landing plays its cut-in.
#include "sproutfall/scene/battle/enemy/AppearanceFall.h"
#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class Appearance : public AiState {
public:
    explicit Appearance(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;

    AppearanceFall fall;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
