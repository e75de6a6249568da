#pragma once
// The Romanesca stands and fires at the player: the aim is taken once, at the entry, towards
// just above the player, and each scheduled shot turns it before it goes. Stage 20 fires five on
// the aim, the other stages two fanned ten degrees either side.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class Attack : public AiState {
public:
    explicit Attack(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;

    // The schedule: the counts at which shots go and the turn before each, in radians.
    const int32_t* shotCounts;
    const double* shotTurns;
    int32_t shotTotal;
    int32_t nextShot = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
