#pragma once
// The recipe of one bullet, shared with its view. Not built yet: only the look the view chooses by.
#include "lattix/util/Object.h"
#include "sproutfall/scene/battle/attack/BulletDisplayKind.h"

namespace sproutfall::scene::battle::attack {

class BulletSetup : public lattix::util::Object {
public:
    BulletDisplayKind::Index displayKind = BulletDisplayKind::Laser;
    // Direction of travel, radians; an arrow's picture is turned to it.
    double angle = 0;
};

}  // namespace sproutfall::scene::battle::attack
