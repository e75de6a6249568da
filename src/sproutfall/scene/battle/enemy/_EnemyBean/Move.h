#pragma once
// The bean's straight walk at its full speed (unless manual, maybe turned back towards the
// middle first); it keeps that velocity, the walls mirroring it, until a knock-back or the line.
#include "sproutfall/scene/battle/enemy/_EnemyBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

class Move : public AiState {
public:
    explicit Move(EnemyBean& owner);
    void execute(EnemyBean&) override {}
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
