#pragma once
// A bamboo block that stops line attacks. Not built yet: a block that stands and never breaks.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockStateKind.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"

namespace sproutfall::scene::battle::enemy {

class EnemyBlock : public HitAreaObject, public EnemyBlockPeek {
public:
    explicit EnemyBlock(const std::shared_ptr<stage::EnemyPlan>& plan) {
        displayReverse = plan->displayReverse;
        point = plan->appearancePoint;
        shadowScale = 4;
    }

    int32_t getCurrentFrame() const override { return 1; }
    void setViewOrder(std::shared_ptr<EnemyBlockViewOrder> order) { viewOrder = std::move(order); }
    virtual void update() {}
    virtual void checkThisCorpse() {}
    virtual void checkThisRetire() {}
    virtual void checkThisRetireEndless() {}
    // Every attack touches it, and none breaks it.
    bool isHitValid(const std::shared_ptr<attack::AttackArea>&) override { return true; }
    bool calcDamage(const std::shared_ptr<attack::AttackArea>&) override { return false; }

    EnemyClassKind::Index kind = EnemyClassKind::Bamboo;
    // Scale of the bamboo's picture and of its hit circle.
    double enemyScale = 0.8;
    EnemyBlockStateKind::Index state = EnemyBlockStateKind::Normal;
    double explosionR = 0;
    platform::geom::Point partPoint;
    int32_t partCount = 0;
    double partSize = 0;
    double partWeight = 0;
    std::shared_ptr<EnemyBlockViewOrder> viewOrder;
};

}  // namespace sproutfall::scene::battle::enemy
