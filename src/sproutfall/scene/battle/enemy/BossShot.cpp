#include "sproutfall/scene/battle/enemy/BossShot.h"

#include "sproutfall/scene/battle/enemy/Boss.h"

namespace sproutfall::scene::battle::enemy {

BossShot::BossShot(const std::shared_ptr<Boss>& boss) {
    point = boss->point;
    displayReverse = boss->displayReverse;
}

}  // namespace sproutfall::scene::battle::enemy
