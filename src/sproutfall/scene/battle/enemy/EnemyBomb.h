#pragma once
// The bomb every walking enemy carries. Not built yet: a bomb that is never set off.
#include <memory>

#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBombStateKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBomb : public SubEnemy {
public:
    explicit EnemyBomb(const std::shared_ptr<Enemy>& enemy)
        : explosionR(enemy->explosionR), allExplosion(enemy->allExplosionBomb) {
        kind = SubEnemyClassKind::Bomb;
        point = enemy->point;
    }

    EnemyBombStateKind::Index state = EnemyBombStateKind::Normal;
    double explosionR;
    // The last enemy's bomb, whose blast clears the screen.
    bool allExplosion;
};

}  // namespace sproutfall::scene::battle::enemy
