#pragma once
// Builds the battle's explosions: a bomb's blast, the stun blast a grenade leaves, and the
// victory blast. Held by the normal battle scene, never placed in the tree.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::battle::attack {

class ExplosionFactory : public lattix::core::GearHolderImpl {
public:
    // The stun blast's radius: this, plus PLAYER_GRENADE_LEVEL_HIT_R times the square of the
    // grenade level.
    static const double GRENADE_INCIPIENCE_HIT_R;
    static const double PLAYER_GRENADE_LEVEL_HIT_R;

    // Reads the grenade level once.
    explicit ExplosionFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_);

    // A bomb's blast of its radius at its hit point.
    std::shared_ptr<Explosion> createNormalExplosion(double r, const platform::geom::Point& centre);
    // The blast a bullet leaves where it is removed: for StunGrenade, the stun blast, which knocks
    // every struck enemy straight up the field and stuns it.
    std::shared_ptr<Explosion> createBulletForExplosion(const platform::geom::Point& centre,
                                                        BulletForExplosionKind::Index kind);
    // The victory blast over the whole field, which never runs out.
    std::shared_ptr<Explosion> createAllExplosion();

    std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus;
    int32_t playerGrenadeLevel;

private:
    // The recipe is filled here by each create and copied into a fresh one by build().
    std::shared_ptr<Explosion> build(const platform::geom::Point& centre);

    ExplosionSetup working;
};

}  // namespace sproutfall::scene::battle::attack
