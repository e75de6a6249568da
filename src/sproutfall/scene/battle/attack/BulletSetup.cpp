#include "sproutfall/scene/battle/attack/BulletSetup.h"

#include <memory>

#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

BulletSetup::BulletSetup()
    : seKind(util::SeKind::of(util::SeKind::None)),
      hitSeKind(util::SeKind::of(util::SeKind::None)),
      shape(AttackShape::line(std::make_shared<AttackShapeLine>(0, 0, 0, 1, 0))) {}

std::string BulletSetup::toString() const { return "[BulletSetup " + BulletDisplayKind::of(displayKind).name() + "]"; }

}  // namespace sproutfall::scene::battle::attack
