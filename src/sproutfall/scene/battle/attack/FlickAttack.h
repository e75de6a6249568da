#pragma once
// The once-per-battle stun grenade thrown by a flick from the player. Not built yet: it keeps its
// stock and its icon order and reacts to nothing.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/attack/FlickAttackPeek.h"
#include "sproutfall/scene/battle/attack/FlickAttackViewOrder.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::attack {

class FlickAttack : public lattix::core::GearHolderImpl, public FlickAttackPeek {
public:
    explicit FlickAttack(bool grenadeEnabled) : flickAttackPossession(grenadeEnabled ? 1 : 0) {
        iconPoint = {util::BattleConstant::PLAYER_POINT.x + 20, util::BattleConstant::PLAYER_POINT.y + 20};
    }

    void setViewOrder(std::shared_ptr<FlickAttackViewOrder> order) { viewOrder = std::move(order); }
    virtual void update() {}

    int32_t flickAttackPossession;
    platform::geom::Point iconPoint;
    std::shared_ptr<FlickAttackViewOrder> viewOrder;
};

}  // namespace sproutfall::scene::battle::attack
