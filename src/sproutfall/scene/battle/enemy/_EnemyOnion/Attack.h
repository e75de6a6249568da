#pragma once
// An attack of 45 updates: the onion winds up and, on the 20th, lobs one shot at the village.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyOnion/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyOnion {

class Attack : public AiState {
public:
    explicit Attack(EnemyOnion& owner);
    void execute(EnemyOnion& owner) override;

    int32_t count = 0;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyOnion
