#pragma once
// Builds the battle's explosions. Not built yet: a bomb's blast is a bare explosion of its radius
// at its point.
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::battle::attack {

class ExplosionFactory : public lattix::core::GearHolderImpl {
public:
    explicit ExplosionFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_)
        : villageStatus(std::move(villageStatus_)) {}

    std::shared_ptr<Explosion> createNormalExplosion(double r, const platform::geom::Point& point) {
        auto setup = std::make_shared<ExplosionSetup>();
        setup->r = r;
        auto explosion = std::make_shared<Explosion>(setup);
        explosion->point = point;
        return explosion;
    }

    std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus;
};

}  // namespace sproutfall::scene::battle::attack
