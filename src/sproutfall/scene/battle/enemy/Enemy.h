#pragma once
// The base of the walking vegetables. Not built yet: an enemy that stands where it is planned,
// with no AI, no hit circle from its clip and no view commands.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/EnemyCreateInstance.h"
#include "sproutfall/scene/battle/enemy/EnemyPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyStateKind.h"
#include "sproutfall/scene/battle/enemy/EnemyViewOrder.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBomb;

class Enemy : public HitAreaObject, public EnemyPeek {
public:
    explicit Enemy(const std::shared_ptr<stage::EnemyPlan>& plan)
        : kind(plan->kind), appearancePoint(plan->appearancePoint), allExplosionBomb(plan->allExplosionBomb) {
        displayReverse = plan->displayReverse;
        point = plan->appearancePoint;
    }

    int32_t getCurrentFrame() const override { return 1; }
    void setViewOrder(std::shared_ptr<EnemyViewOrder> order) { enemyViewOrder = std::move(order); }
    void getBomb(std::shared_ptr<EnemyBomb> bomb) { possessionBomb = std::move(bomb); }
    void enemyCreateInstanceEnd() { createInstans = EnemyCreateInstance::No; }
    virtual void startAiState() {}
    virtual void update() {}
    virtual bool checkTowerValidStatus() const {
        return state == EnemyStateKind::Normal || state == EnemyStateKind::Damage;
    }
    virtual void checkThisRemove() {}

    EnemyClassKind::Index kind;
    // Scale of the picture (and of the markers read from it).
    double enemyScale = 1;
    EnemyStateKind::Index state = EnemyStateKind::Normal;
    EnemyCreateInstance::Index createInstans = EnemyCreateInstance::No;
    platform::geom::Point appearancePoint;
    bool allExplosionBomb;
    double explosionR = 0;
    platform::geom::Point partPoint;
    int32_t partCount = 0;
    double partSize = 0;
    double partWeight = 0;
    std::shared_ptr<EnemyBomb> possessionBomb;
    std::shared_ptr<EnemyViewOrder> enemyViewOrder;
};

}  // namespace sproutfall::scene::battle::enemy
