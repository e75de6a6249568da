#include "sproutfall/util/MathS.h"

#include <cmath>

namespace sproutfall::util {

double MathS::ajustRadian(double angle) {
    constexpr double turn = 2 * std::numbers::pi;
    return angle - turn * std::floor(0.5 + angle / turn);
}

bool MathS::toHitTestCircle(const platform::geom::Point& p1, const platform::geom::Point& p2, double r1, double r2) {
    const double s = r2 + r1;
    // The box test first: cheap, and it refuses every s of 0 or less.
    if (!(p2.y - s < p1.y && p1.y < p2.y + s && p2.x - s < p1.x && p1.x < p2.x + s)) return false;
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    return dx * dx + dy * dy < s * s;
}

}  // namespace sproutfall::util
