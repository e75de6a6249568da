/*
 * Wraps a hit volume into an enumeration value and unpacks it again. Each maker stores its radius
 * or shared line as the value's single parameter, and each reader checks the type and kind before
 * taking parameter 0 out.
 */
#include "sproutfall/scene/battle/attack/AttackShape.h"

#include <stdexcept>

#include "lattix/util/Value.h"

namespace sproutfall::scene::battle::attack {

using lattix::util::EnumValue;
using lattix::util::Value;
using lattix::util::ValueKind;

LATTIX_ENUM_TYPE(AttackShape, "sproutfall.scene.battle.attack.AttackShape", {"Circle", {{"r", ValueKind::Real}}},
                 {"Line", {{"line", ValueKind::Object, AttackShapeLine::kQualifiedName}}});

EnumValue AttackShape::circle(double r) { return type().value(Circle, {Value(r)}); }

EnumValue AttackShape::line(std::shared_ptr<AttackShapeLine> line) {
    if (!line) throw std::invalid_argument("a line attack needs its geometry");
    return type().value(Line, {Value(std::move(line))});
}

double AttackShape::radiusOf(const EnumValue& shape) {
    // The type is compared by address, so a value of another enumeration with the same index is
    // refused as well.
    if (&shape.type() != &type() || shape.index() != Circle)
        throw std::invalid_argument(shape.toString() + " is no circle");
    return shape.param(0).asReal();
}

std::shared_ptr<AttackShapeLine> AttackShape::lineOf(const EnumValue& shape) {
    auto line =
        &shape.type() == &type() && shape.index() == Line ? shape.param(0).asObjectOf<AttackShapeLine>() : nullptr;
    // Catches both a value that is not a Line and a Line whose parameter yields no geometry.
    if (!line) throw std::invalid_argument(shape.toString() + " is no line");
    return line;
}

}  // namespace sproutfall::scene::battle::attack
