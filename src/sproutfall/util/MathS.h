#pragma once
// Angle constants, the wrap of an angle into one turn, and the overlap test of two circles.
#include <numbers>

#include "platform/geom/Point.h"

namespace sproutfall::util {

class MathS {
public:
    static constexpr double RIGHT_ANGLE_RADIAN = 90 * std::numbers::pi / 180;
    static constexpr double BACK_ANGLE_RADIAN = 2 * RIGHT_ANGLE_RADIAN;

    // The angle moved by whole turns into [-pi, pi).
    static double ajustRadian(double angle);
    // Whether circles of radii r1 and r2 around p1 and p2 overlap; touching at one point is not
    // overlapping, and radii that add up to 0 or less never overlap.
    static bool toHitTestCircle(const platform::geom::Point& p1, const platform::geom::Point& p2, double r1, double r2);
};

}  // namespace sproutfall::util
