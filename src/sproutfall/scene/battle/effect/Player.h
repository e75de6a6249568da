#pragma once
// The rifleman at the player point. Not built yet: he keeps his view order and strikes no pose.
#include <cstdint>
#include <memory>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/effect/PlayerPeek.h"
#include "sproutfall/scene/battle/effect/PlayerViewOrder.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::effect {

class Player : public Entity, public PlayerPeek {
public:
    Player() { point = util::BattleConstant::PLAYER_POINT; }

    int32_t getCurrentFrame() const override { return 1; }
    void setViewOrder(std::shared_ptr<PlayerViewOrder> order) { viewOrder = std::move(order); }
    virtual void update(bool touching, double aimAngle, bool loaded, bool aimPress) {
        (void)touching, (void)aimAngle, (void)loaded, (void)aimPress;
    }

    std::shared_ptr<PlayerViewOrder> viewOrder;
    // The scale of the player's picture.
    double clipweaveScale = 0.9;
};

}  // namespace sproutfall::scene::battle::effect
