#pragma once
// The Romanesca picks the next formation of its stage's series (01 after 06) and hands itself
// to the battle, whose spawner starts that formation's waves; the next update it walks or attacks.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_BossRomanesca/AiState.h"

namespace sproutfall::scene::battle::enemy::_BossRomanesca {

class FormationChange : public AiState {
public:
    explicit FormationChange(BossRomanesca& owner);
    void execute(BossRomanesca& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_BossRomanesca
