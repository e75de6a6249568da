#include "sproutfall/scene/battle/attack/ExplosionSetup.h"

#include "lattix/util/Value.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

ExplosionSetup::ExplosionSetup()
    : shape(AttackShape::circle(0)),
      seKind(util::SeKind::of(util::SeKind::None)),
      hitSeKind(util::SeKind::of(util::SeKind::None)) {}

std::string ExplosionSetup::toString() const {
    return "[ExplosionSetup " + ExplosionDisplayKind::of(displayKind).name() + " r=" + lattix::util::realToText(r) +
           "]";
}

}  // namespace sproutfall::scene::battle::attack
