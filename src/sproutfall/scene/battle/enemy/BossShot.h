#pragma once
// The boss's shot, which flies straight at the village at a fixed height. Not built yet: a shot
// that hangs where it was fired, cannot be hit and never lands.
#include <memory>

#include "sproutfall/scene/battle/enemy/ShotStandIn.h"

namespace sproutfall::scene::battle::enemy {

class Boss;

class BossShot : public ShotStandIn {
public:
    explicit BossShot(const std::shared_ptr<Boss>& boss);
};

}  // namespace sproutfall::scene::battle::enemy
