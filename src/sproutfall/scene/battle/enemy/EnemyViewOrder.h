#pragma once
// What a walking enemy tells its view: its state changes and the sections it starts.
#include <string>

#include "sproutfall/scene/battle/enemy/EnemyStateKind.h"

namespace sproutfall::scene::battle::enemy {

class EnemyViewOrder {
public:
    virtual ~EnemyViewOrder() = default;
    virtual void callEnemyState(EnemyStateKind::Index state) = 0;
    virtual void callEnemyAnime(const std::string& section) = 0;
};

}  // namespace sproutfall::scene::battle::enemy
