#pragma once
// A fresh heading, 50 to 130 degrees (one draw), and the walk starts in the same update. A manual
// bean keeps its heading and velocity.
#include "sproutfall/scene/battle/enemy/_EnemyBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

class AngleChange : public AiState {
public:
    explicit AngleChange(EnemyBean& owner);
    void execute(EnemyBean& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
