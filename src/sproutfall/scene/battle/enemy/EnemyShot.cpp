#include "sproutfall/scene/battle/enemy/EnemyShot.h"

#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

EnemyShot::EnemyShot(const std::shared_ptr<Enemy>& shooter) {
    point = {shooter->point.x + shooter->createInstansPoint.x, shooter->point.y};
    z = shooter->createInstansPoint.y;
    hitR = shooter->hitR * 0.7;
    displayReverse = shooter->displayReverse;
}

}  // namespace sproutfall::scene::battle::enemy
