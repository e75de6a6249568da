/*
 * Gives a new explosion recipe its defaults and a text form showing its clip section and radius.
 */
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"

#include "lattix/util/Value.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"

namespace sproutfall::scene::battle::attack {

// The circle starts at radius 0 like r, but nothing links the two afterwards: code that changes r
// must also replace shape.
ExplosionSetup::ExplosionSetup() : AttackSetup{.lifeMax = 1}, shape(AttackShape::circle(0)) {}

std::string ExplosionSetup::toString() const {
    return "[ExplosionSetup " + ExplosionDisplayKind::of(displayKind).name() + " r=" + lattix::util::realToText(r) +
           "]";
}

}  // namespace sproutfall::scene::battle::attack
