#pragma once
// A villager's crossbow post in one of the four slots. Not built yet: a post that never takes aim.
#include <cstdint>
#include <memory>

#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/tower/TowerKind.h"
#include "sproutfall/scene/battle/tower/TowerPeek.h"
#include "sproutfall/scene/battle/tower/TowerViewOrder.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::tower {

class Tower : public Entity, public TowerPeek {
public:
    Tower(TowerKind::Index kind, int32_t slot_, std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_)
        : towerKind(kind), slot(slot_), villageStatus(std::move(villageStatus_)) {
        static const double xs[] = {util::BattleConstant::TOWER_A_X, util::BattleConstant::TOWER_B_X,
                                    util::BattleConstant::TOWER_C_X, util::BattleConstant::TOWER_D_X};
        point = {slot >= 0 && slot < 4 ? xs[slot] : 0, util::BattleConstant::PLAYER_POINT.y};
    }

    int32_t getCurrentFrame() const override { return 1; }
    void setViewOrder(std::shared_ptr<TowerViewOrder> order) { viewOrder = std::move(order); }
    virtual void update() {}

    TowerKind::Index towerKind;
    int32_t slot;
    std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus;
    std::shared_ptr<TowerViewOrder> viewOrder;
    // The scale of the post's picture.
    double clipweaveScale = 1;
};

}  // namespace sproutfall::scene::battle::tower
