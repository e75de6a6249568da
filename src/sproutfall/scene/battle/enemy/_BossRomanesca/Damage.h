#pragma once
// A blast pushes the Romanesca up the field and plays its damage pose; after the damage window
// it waits.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class Damage : public AiState {
public:
    explicit Damage(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
