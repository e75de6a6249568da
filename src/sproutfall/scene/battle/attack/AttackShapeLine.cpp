/*
 * Keeps a line's geometry together with two values derived from its angle.
 */
#include "sproutfall/scene/battle/attack/AttackShapeLine.h"

#include <cmath>

#include "lattix/util/Value.h"

namespace sproutfall::scene::battle::attack {

// preCalcSqrt reads the member tan, so tan must stay declared before it. At 45 degrees tan is 1
// and the root about 1.414.
AttackShapeLine::AttackShapeLine(double angle_, double length_, double width_, double cos_, double sin_)
    : angle(angle_),
      length(length_),
      width(width_),
      cos(cos_),
      sin(sin_),
      tan(std::tan(angle_)),
      preCalcSqrt(std::sqrt(1 + tan * tan)) {}

std::string AttackShapeLine::toString() const {
    using lattix::util::realToText;
    return "[AttackShapeLine angle=" + realToText(angle) + " length=" + realToText(length) +
           " width=" + realToText(width) + "]";
}

}  // namespace sproutfall::scene::battle::attack
