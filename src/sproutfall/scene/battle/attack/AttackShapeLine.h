#pragma once
// The geometry of a line attack: the line runs from the attack's point (its head) backwards,
// against its angle, over its length, and is as thick as twice its width.
#include <string>

#include "lattix/util/Object.h"

namespace sproutfall::scene::battle::attack {

class AttackShapeLine : public lattix::util::Object {
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.battle.attack.AttackShapeLine";

    // The maker gives the cosine and sine of the angle; the tangent and the length of (1, tan)
    // are worked out here once.
    AttackShapeLine(double angle_, double length_, double width_, double cos_, double sin_);

    std::string toString() const override;

    // Direction of travel in radians (y down: negative angles point up the field).
    double angle;
    // Length of the line behind the head.
    double length;
    // Half the thickness, added to a target's radius in every test.
    double width;
    double cos;
    double sin;
    double tan;
    // sqrt(1 + tan^2): divides the offset from the line into a distance.
    double preCalcSqrt;
};

}  // namespace sproutfall::scene::battle::attack
