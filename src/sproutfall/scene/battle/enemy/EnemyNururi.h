#pragma once
// The crowd slow-down of knocked-back enemies. Not built yet: it slows nobody.
#include <memory>

#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyNururi {
public:
    virtual ~EnemyNururi() = default;
    virtual void nururi(const std::shared_ptr<Enemy>& enemy, context::LoopVector<Enemy>& list) {
        (void)enemy, (void)list;
    }
};

}  // namespace sproutfall::scene::battle::enemy
