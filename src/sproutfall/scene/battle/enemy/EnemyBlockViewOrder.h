#pragma once
// What a bamboo block tells its view: its state changes and the sections it starts.
#include <string>

#include "sproutfall/scene/battle/enemy/EnemyBlockStateKind.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBlockViewOrder {
public:
    virtual ~EnemyBlockViewOrder() = default;
    virtual void callEnemyBlockState(EnemyBlockStateKind::Index state) = 0;
    virtual void callEnemyBlockAnime(const std::string& section) = 0;
};

}  // namespace sproutfall::scene::battle::enemy
