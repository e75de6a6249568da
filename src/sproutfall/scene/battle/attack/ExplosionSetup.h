#pragma once
// The recipe of one explosion, made by the explosion factory and shared with its picture.
#include <cstdint>
#include <optional>
#include <string>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/scene/battle/attack/ExplosionDisplayKind.h"

namespace sproutfall::scene::battle::attack {

class ExplosionSetup : public lattix::util::Object {
public:
    // Silent, a circle of radius 0, ending after one frame's hits.
    ExplosionSetup();

    std::string toString() const override;

    // The clip section it plays.
    ExplosionDisplayKind::Index displayKind = ExplosionDisplayKind::Normal;
    // An AttackShape value: always Circle(r).
    lattix::util::EnumValue shape;
    // Asked for when the explosion is set up.
    lattix::util::EnumValue seKind;
    // Asked for by a struck enemy.
    lattix::util::EnumValue hitSeKind;
    double r = 0;
    double knockBackPower = 0;
    int32_t bindPower = 0;
    double backRevisionRate = 0;
    // The life budget; absent is unlimited.
    std::optional<int32_t> lifeMax = 1;
    // Frames of lingering before removal.
    int32_t disappearCountMax = 0;
    bool canBombPoint = false;
    bool antiStick = false;
    bool penetrationExplosion = false;
};

}  // namespace sproutfall::scene::battle::attack
