#pragma once
// The recipe of one explosion, made by the explosion factory and shared with its picture: its
// strike, with the circle of its radius for its shape.
#include <string>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "sproutfall/scene/battle/attack/AttackSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionDisplayKind.h"

namespace sproutfall::scene::battle::attack {

class ExplosionSetup : public lattix::util::Object, public AttackSetup {
public:
    // Silent, a circle of radius 0, ending after one frame's hits.
    ExplosionSetup();

    std::string toString() const override;

    // The clip section it plays.
    ExplosionDisplayKind::Index displayKind = ExplosionDisplayKind::Normal;
    // An AttackShape value: always Circle(r).
    lattix::util::EnumValue shape;
    double r = 0;
    bool penetrationExplosion = false;
};

}  // namespace sproutfall::scene::battle::attack
