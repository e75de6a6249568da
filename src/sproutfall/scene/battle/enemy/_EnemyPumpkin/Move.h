#pragma once
// The pumpkin's one straight walk at its full speed (unless manual, maybe turned back towards the
// middle first); it keeps that velocity, the walls mirroring it, until a knock-back or the line.
#include "sproutfall/scene/battle/enemy/_EnemyPumpkin/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyPumpkin {

class Move : public AiState {
public:
    explicit Move(EnemyPumpkin& owner);
    void execute(EnemyPumpkin&) override {}
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyPumpkin
