#pragma once
// The onion's shot, which arcs down the field at the village. Not built yet: a shot that hangs
// where it was fired, cannot be hit and never lands.
#include <memory>

#include "sproutfall/scene/battle/enemy/ShotStandIn.h"

namespace sproutfall::scene::battle::enemy {

class Enemy;

class EnemyShot : public ShotStandIn {
public:
    // From the firing enemy: at its launch point and height, a little smaller than the enemy.
    explicit EnemyShot(const std::shared_ptr<Enemy>& shooter);
};

}  // namespace sproutfall::scene::battle::enemy
