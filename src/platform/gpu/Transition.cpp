/*
 * Maps a tween's progress ratio to an eased ratio with plain formulas that keep no state.
 * applyTransition picks a curve by enum value; the mixed kinds go through combined, which squeezes
 * two curves into half of the range each. Up to rounding, the curves give 0 at ratio 0 and 1 at
 * ratio 1, but the back and elastic ones leave that range on the way.
 */
#include "platform/gpu/Transition.h"

#include <cmath>
#include <numbers>

namespace platform::gpu {

namespace {

double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
    const double inv = r - 1;
    return inv * inv * inv + 1;
}
double inBack(double r) {
    const double s = 1.70158;
    // Negative while r is below s / (s + 1), about 0.63, so the value first backs away: r = 0.5
    // gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return r * r * ((s + 1) * r - s);
}
double outBack(double r) {
    const double inv = r - 1, s = 1.70158;
    return inv * inv * ((s + 1) * inv + s) + 1;
}
double inElastic(double r) {
    // The formula gives about -0.0005 at r = 0, so the ends are returned exactly.
    if (r == 0 || r == 1) return r;
    const double p = 0.3, s = p / 4, inv = r - 1;
    return -std::pow(2.0, 10 * inv) * std::sin((inv - s) * (2 * std::numbers::pi) / p);
}
double outElastic(double r) {
    // Here the formula misses the other end, with about 1.0005 at r = 1, which would leave a
    // property past its end value.
    if (r == 0 || r == 1) return r;
    const double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - s) * (2 * std::numbers::pi) / p) + 1;
}
double outBounce(double r) {
    const double s = 7.5625, p = 2.75;
    // As s is p squared, this parabola reaches 1 at r = 1 / p. The later ones touch 1 at both
    // their ends and dip to 0.75, 0.9375 and 0.984375.
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double inBounce(double r) { return 1 - outBounce(1 - r); }

// First half by one curve, second half by the other.
double combined(double (*first)(double), double (*second)(double), double r) {
    // With easeOut second, r = 0.75 gives 0.5 * easeOut(0.5) + 0.5 = 0.5 * 0.875 + 0.5 = 0.9375.
    return r < 0.5 ? 0.5 * first(r * 2) : 0.5 * second((r - 0.5) * 2) + 0.5;
}

}  // namespace

double applyTransition(Transition t, double r) {
    switch (t) {
        case Transition::Linear: return r;
        case Transition::EaseIn: return easeIn(r);
        case Transition::EaseOut: return easeOut(r);
        case Transition::EaseInOut: return combined(easeIn, easeOut, r);
        case Transition::EaseOutIn: return combined(easeOut, easeIn, r);
        case Transition::EaseInBack: return inBack(r);
        case Transition::EaseOutBack: return outBack(r);
        case Transition::EaseInOutBack: return combined(inBack, outBack, r);
        case Transition::EaseOutInBack: return combined(outBack, inBack, r);
        case Transition::EaseInElastic: return inElastic(r);
        case Transition::EaseOutElastic: return outElastic(r);
        case Transition::EaseInOutElastic: return combined(inElastic, outElastic, r);
        case Transition::EaseOutInElastic: return combined(outElastic, inElastic, r);
        case Transition::EaseInBounce: return inBounce(r);
        case Transition::EaseOutBounce: return outBounce(r);
        case Transition::EaseInOutBounce: return combined(inBounce, outBounce, r);
        case Transition::EaseOutInBounce: return combined(outBounce, inBounce, r);
    }
    return r;
}

}  // namespace platform::gpu
