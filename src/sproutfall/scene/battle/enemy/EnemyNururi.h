#pragma once
// The crowd slow-down: a walking enemy that is being knocked back loses push for every other
// enemy whose hit circle overlaps its own. The overlapped enemies are neither moved nor slowed.
#include <memory>

#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyNururi {
public:
    // Slows the enemy once for each other enemy of the list, whatever its state, whose hit
    // circle on the ground strictly overlaps its own, where the neighbour stands at this moment.
    void nururi(const std::shared_ptr<Enemy>& enemy, context::LoopVector<Enemy>& list);
};

}  // namespace sproutfall::scene::battle::enemy
