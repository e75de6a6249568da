#pragma once
// A mini bean's first frame: it stands out from the bean's spot by its place in the split,
// dropping from the bean's body height, readies its bomb, and walks off, or, split at the
// defence line, throws at once.
#include "sproutfall/scene/battle/enemy/_EnemyMiniBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyMiniBean {

class Appearance : public AiState {
public:
    explicit Appearance(EnemyMiniBean& owner);
    void execute(EnemyMiniBean& owner) override;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyMiniBean
