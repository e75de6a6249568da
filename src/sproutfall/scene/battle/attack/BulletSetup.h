#pragma once
// The recipe of one bullet, made by the bullet factory and shared with the bullet's view: its
// strike, with a line for its shape, and its flight.
#include <cstdint>
#include <optional>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/scene/battle/attack/AttackSetup.h"
#include "sproutfall/scene/battle/attack/BulletDisplayKind.h"
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"

namespace sproutfall::scene::battle::attack {

class BulletSetup : public lattix::util::Object, public AttackSetup {
public:
    // Silent, straight right, with a line of no length and budgets unlimited.
    BulletSetup();

    std::string toString() const override;

    // The look of the bullet and of its hits.
    BulletDisplayKind::Index displayKind = BulletDisplayKind::Laser;
    // An AttackShape value: always a line in this battle.
    lattix::util::EnumValue shape;
    // Direction of travel in radians, with its cosine and sine.
    double angle = 0;
    double cos = 1;
    double sin = 0;
    // Distance travelled after which the bullet runs out.
    double range = 0;
    double KnockBackAngleRevisionRate = 0;
    // The penetration budget; absent is unlimited.
    std::optional<int32_t> penetrateMax;
    // How far ahead of the start point the head starts, along the angle.
    double firstOffset = 0;
    // Runs out at the side walls.
    bool isWallHit = false;
    // The blast made where the bullet is removed, if any.
    std::optional<BulletForExplosionKind::Index> bulletForExplosion;
};

}  // namespace sproutfall::scene::battle::attack
