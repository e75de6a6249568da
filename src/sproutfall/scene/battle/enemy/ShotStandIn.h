#pragma once
// Stands in for the two shots that are not built yet. Not built yet: it hangs where it was made
// playing the shot's timeline, cannot be hit and never lands.
#include <memory>

#include "sproutfall/scene/battle/enemy/SubEnemy.h"

namespace sproutfall::scene::battle::enemy {

class ShotStandIn : public SubEnemy {
public:
    void initializeStatus() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void update() override;
    bool isRemove() override { return false; }
    bool isHitValid(const std::shared_ptr<attack::AttackArea>&) override { return false; }
    bool calcDamage(const std::shared_ptr<attack::AttackArea>&) override { return false; }
};

}  // namespace sproutfall::scene::battle::enemy
