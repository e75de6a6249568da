/*
 * Gives a new bullet recipe its starting line and a text form that names its look.
 */
#include "sproutfall/scene/battle/attack/BulletSetup.h"

#include <memory>

#include "sproutfall/scene/battle/attack/AttackShape.h"

namespace sproutfall::scene::battle::attack {

// The line's angle 0, cosine 1 and sine 0 match the initial values of the direction fields.
BulletSetup::BulletSetup() : shape(AttackShape::line(std::make_shared<AttackShapeLine>(0, 0, 0, 1, 0))) {}

std::string BulletSetup::toString() const { return "[BulletSetup " + BulletDisplayKind::of(displayKind).name() + "]"; }

}  // namespace sproutfall::scene::battle::attack
