#pragma once
// The hit volume of an attack, an enumeration with an argument: Circle(radius) or
// Line(AttackShapeLine).
#include <memory>

#include "lattix/util/EnumType.h"
#include "lattix/util/EnumValue.h"
#include "sproutfall/scene/battle/attack/AttackShapeLine.h"

namespace sproutfall::scene::battle::attack {

struct AttackShape {
    LATTIX_ENUM_INDEX(Circle, Line);

    static lattix::util::EnumValue circle(double r);
    // A line without geometry fails.
    static lattix::util::EnumValue line(std::shared_ptr<AttackShapeLine> line);
    // The radius of a Circle; a value of another kind fails.
    static double radiusOf(const lattix::util::EnumValue& shape);
    // The geometry of a Line; a value of another kind fails.
    static std::shared_ptr<AttackShapeLine> lineOf(const lattix::util::EnumValue& shape);
};

}  // namespace sproutfall::scene::battle::attack
