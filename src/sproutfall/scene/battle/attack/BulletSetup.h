#pragma once
// The recipe of one bullet, made by the bullet factory and shared with the bullet's view.
#include <cstdint>
#include <optional>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/scene/battle/attack/BulletDisplayKind.h"
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"

namespace sproutfall::scene::battle::attack {

class BulletSetup : public lattix::util::Object {
public:
    // Silent, straight right, with a line of no length and budgets unlimited.
    BulletSetup();

    std::string toString() const override;

    // The look of the bullet and of its hits.
    BulletDisplayKind::Index displayKind = BulletDisplayKind::Laser;
    // Asked for when the bullet is set up.
    lattix::util::EnumValue seKind;
    // Asked for by a struck enemy.
    lattix::util::EnumValue hitSeKind;
    // An AttackShape value: always a line in this battle.
    lattix::util::EnumValue shape;
    // Direction of travel in radians, with its cosine and sine.
    double angle = 0;
    double cos = 1;
    double sin = 0;
    // Distance travelled after which the bullet runs out.
    double range = 0;
    double knockBackPower = 0;
    int32_t bindPower = 0;
    double KnockBackAngleRevisionRate = 0;
    double backRevisionRate = 0;
    // Budgets; absent is unlimited.
    std::optional<int32_t> penetrateMax;
    std::optional<int32_t> lifeMax;
    // Frames a bullet that has run out waits before it is removed.
    int32_t disappearCountMax = 0;
    // How far ahead of the start point the head starts, along the angle.
    double firstOffset = 0;
    bool canBombPoint = false;
    bool antiStick = false;
    // Runs out at the side walls.
    bool isWallHit = false;
    // The blast made where the bullet is removed, if any.
    std::optional<BulletForExplosionKind::Index> bulletForExplosion;
};

}  // namespace sproutfall::scene::battle::attack
