#pragma once
// Builds the battle's bullets: it turns a firing request and the saved upgrade levels into a
// bullet's recipe and the bullet. Held by the battle scene, never placed in the tree.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"
#include "sproutfall/scene/battle/tower/TowerKind.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::battle::attack {

class BulletFactory : public lattix::core::GearHolderImpl {
public:
    // An arrow's range: this, plus VILLAGER_RANGE for each villager range level.
    static const double VILLAGER_INCIPIENCE_RANGE;
    static const double VILLAGER_RANGE;
    // An arrow's stun: this, plus VILLAGER_POWER for each villager power level.
    static const int32_t VILLAGER_INCIPIENCE_POWER;
    static const int32_t VILLAGER_POWER;
    // A grenade's speed and range: these, plus the per-level steps for each grenade level.
    static const double GRENADE_INCIPIENCE_SPEED;
    static const double PLAYER_GRENADE_LEVEL_SPEED;
    static const double GRENADE_INCIPIENCE_RANGE;
    static const double PLAYER_GRENADE_LEVEL_RANGE;

    // Reads the levels once; in the tutorial the rifle pierces one target whatever was bought.
    BulletFactory(std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus_, bool tutorialFlag_);

    // The crossbow arrow of a post, from a copy of the post's point; only LightBowgun posts fire.
    std::shared_ptr<Bullet> createTowerBullet(double angle, const platform::geom::Point& start,
                                              tower::TowerKind::Index kind);
    // The rifle shot from the player: it strikes along the whole field in its one hit pass.
    std::shared_ptr<Bullet> createPlayerBullet(double angle);
    // The stun grenade from the player (StunGrenade is the only kind).
    std::shared_ptr<Bullet> createFlickBullet(double angle, FlickAttackKind::Index kind);

    std::shared_ptr<powerUp::data::VillageStateusPeek> villageStatus;
    bool tutorialFlag;
    int32_t playerGrenadeLevel;
    int32_t villagerRangeLevel;
    int32_t villagerPowerLevel;
    int32_t playerPenetrationLevel;

private:
    // What a bullet's launch takes besides its recipe: its speed, and its line's length and width.
    struct Launch {
        double speed;
        double lineLength;
        double lineWidth;
    };

    // The recipe is filled here by each create and copied into a fresh one by build().
    void aim(double angle);
    std::shared_ptr<Bullet> build(const platform::geom::Point& start, const Launch& launch);

    BulletSetup working;
};

}  // namespace sproutfall::scene::battle::attack
