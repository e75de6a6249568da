#pragma once
// A direction and a length: how an attack gives a knock-back before it becomes a displacement.
namespace sproutfall::ds {

struct PolarCoordinate {
    double angle = 0;  // radians
    double length = 0;

    PolarCoordinate() = default;
    PolarCoordinate(double angle_, double length_) : angle(angle_), length(length_) {}
    bool operator==(const PolarCoordinate&) const = default;
};

}  // namespace sproutfall::ds
