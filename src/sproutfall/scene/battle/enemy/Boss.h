#pragma once
// The base of the bosses. Not built yet: a boss that stands, takes no damage and asks for nothing.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/enemy/BossCreateInstance.h"
#include "sproutfall/scene/battle/enemy/BossPeek.h"
#include "sproutfall/scene/battle/enemy/BossStateKind.h"
#include "sproutfall/scene/battle/enemy/BossViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"

namespace sproutfall::scene::battle::enemy {

class Boss : public HitAreaObject, public BossPeek {
public:
    Boss() { shadowScale = 3; }

    int32_t getCurrentFrame() const override { return 1; }
    void setViewOrder(std::shared_ptr<BossViewOrder> order) { viewOrder = std::move(order); }
    void bossCreateInstanceEnd() { createInstans = BossCreateInstance::No; }
    virtual void startAiState() {}
    virtual void update() {}
    virtual void formationStop() {}
    virtual void checkThisRemove() {}
    bool isHitValid(const std::shared_ptr<attack::AttackArea>&) override { return false; }
    bool calcDamage(const std::shared_ptr<attack::AttackArea>&) override { return false; }

    EnemyClassKind::Index kind = EnemyClassKind::Romanesca;
    BossStateKind::Index state = BossStateKind::Appearance;
    BossCreateInstance::Index createInstans = BossCreateInstance::No;
    int32_t bossStamina = 1;
    platform::geom::Point partPoint;
    int32_t partCount = 0;
    double partSize = 0;
    double partWeight = 0;
    std::shared_ptr<BossViewOrder> viewOrder;
};

}  // namespace sproutfall::scene::battle::enemy
