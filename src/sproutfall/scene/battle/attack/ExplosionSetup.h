#pragma once
// The recipe of one explosion, shared with its picture. Not built yet: only the clip section and
// the radius the picture is scaled to.
#include "lattix/util/Object.h"
#include "sproutfall/scene/battle/attack/ExplosionDisplayKind.h"

namespace sproutfall::scene::battle::attack {

class ExplosionSetup : public lattix::util::Object {
public:
    ExplosionDisplayKind::Index displayKind = ExplosionDisplayKind::Normal;
    double r = 0;
};

}  // namespace sproutfall::scene::battle::attack
