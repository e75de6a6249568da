#pragma once
// The base of the bombs and shots, small targets that belong to something else on the field; each
// owns its sight marker. Not built yet: it stands still and is never removed by itself.
#include <cstdint>
#include <memory>

#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/HitAreaObject.h"
#include "sproutfall/scene/battle/enemy/SubEnemyClassKind.h"
#include "sproutfall/scene/battle/enemy/SubEnemyPeek.h"
#include "sproutfall/scene/battle/enemy/SubEnemyViewOrder.h"

namespace sproutfall::scene::battle::enemy {

class SubEnemy : public HitAreaObject, public SubEnemyPeek {
public:
    SubEnemy() : sighterEffect(std::make_shared<effect::SighterEffect>()) {}

    int32_t getCurrentFrame() const override { return 1; }
    void setViewOrder(std::shared_ptr<SubEnemyViewOrder> order) { subEnemyViewOrder = std::move(order); }
    virtual void update() {}
    virtual bool isRemove() { return false; }

    SubEnemyClassKind::Index kind = SubEnemyClassKind::Bomb;
    std::shared_ptr<effect::SighterEffect> sighterEffect;
    std::shared_ptr<SubEnemyViewOrder> subEnemyViewOrder;
};

}  // namespace sproutfall::scene::battle::enemy
