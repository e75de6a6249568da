#pragma once
// Builds the battle's bullets from the saved upgrade levels. Not built yet: it makes no bullet.
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::battle::attack {

class BulletFactory : public lattix::core::GearHolderImpl {
public:
    BulletFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_, bool tutorialFlag_)
        : villageStatus(std::move(villageStatus_)), tutorialFlag(tutorialFlag_) {}

    std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus;
    bool tutorialFlag;
};

}  // namespace sproutfall::scene::battle::attack
