#pragma once
// The landing: the bean pops up, readies its armour (which can be hit from now on) and stands
// for 30 updates before it sets off.
#include <cstdint>

#include "sproutfall/scene/battle/enemy/_EnemyBean/AiState.h"

namespace sproutfall::scene::battle::enemy::_EnemyBean {

class GetDown : public AiState {
public:
    explicit GetDown(EnemyBean& owner);
    void execute(EnemyBean& owner) override;

    int32_t count = 0;
    int32_t countLimit;
};

}  // namespace sproutfall::scene::battle::enemy::_EnemyBean
