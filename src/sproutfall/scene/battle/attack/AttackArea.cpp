/*
 * Decides whether a target's hit circle touches an attack and which way the hit pushes it. The
 * constructor unpacks the shape once into a radius or a shared line, and circle_ then picks the
 * branch in every test. The owner must move the area before testing, since all geometry is taken
 * from point. A line test goes through reach, signedOffset and footPoint; calcKnockBackAngle uses
 * signedOffset again and finishes in calcBackRevisionRate.
 */
#include "sproutfall/scene/battle/attack/AttackArea.h"

#include <algorithm>
#include <cmath>

#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/util/MathS.h"

namespace sproutfall::scene::battle::attack {

using platform::geom::Point;
using util::MathS;

AttackArea::AttackArea(const lattix::util::EnumValue& shape_, AttackDisplayKind::Index attackDisplayKind_,
                       const lattix::util::EnumValue& hitSeKind_, double knockBackPower_, int32_t bindPower_,
                       double knockBackAngleRevisionRate_, double backRevisionRate_, Budget penetrateCount_,
                       Budget lifeCount_, bool canBombPoint_, bool antiStick_, bool penetrationExplosion_)
    : shape(shape_),
      attackDisplayKind(attackDisplayKind_),
      hitSeKind(hitSeKind_),
      knockBackPower(knockBackPower_),
      bindPower(bindPower_),
      knockBackAngleRevisionRate(knockBackAngleRevisionRate_),
      backRevisionRate(backRevisionRate_),
      penetrateCount(penetrateCount_),
      lifeCount(lifeCount_),
      canBombPoint(canBombPoint_),
      antiStick(antiStick_),
      penetrationExplosion(penetrationExplosion_),
      circle_(shape_.index() == AttackShape::Circle) {
    // Only the index is compared for circle_; radiusOf and lineOf also check the enumeration type,
    // so a foreign value throws here instead of giving an area without geometry.
    if (circle_) {
        circleR_ = AttackShape::radiusOf(shape);
    } else {
        line_ = AttackShape::lineOf(shape);
        rifleLineAngle = line_->angle;
    }
}

bool AttackArea::hitTest(const enemy::HitArea& area) { return circle_ ? circleHitTest(area) : lineHitTest(area); }

// Nothing stops the count at zero, but isRestPenetrateCount asks for more than zero, so a count
// driven below it still reads as spent.
void AttackArea::penetrateCountDecrement() {
    if (penetrateCount) --*penetrateCount;
}

void AttackArea::lifeCountDecrement() {
    if (lifeCount) --*lifeCount;
}

AttackArea::Reach AttackArea::reach() const {
    if (circle_) return {true, point.x, point.y, circleR_, 0, 0, 0, 0, 0};
    // Strictly inside the line's box widened by the target's radius and the line's width.
    const AttackShapeLine& line = *line_;
    // The line trails behind the head, hence the minus. With head (100, 100), cos 1, sin 0 and
    // length 40 the tail is (60, 100).
    const Point tail = {point.x - line.cos * line.length, point.y - line.sin * line.length};
    return {false,
            0,
            0,
            0,
            std::min(point.x, tail.x),
            std::max(point.x, tail.x),
            std::min(point.y, tail.y),
            std::max(point.y, tail.y),
            line.width};
}

bool AttackArea::circleHitTest(const enemy::HitArea& area) const {
    return MathS::toHitTestCircle(area.point, point, area.r, circleR_);
}

bool AttackArea::lineHitTest(const enemy::HitArea& area) {
    const Point& h = area.point;
    // signedOffset measures against an endless line, so this box is what keeps targets far ahead
    // of the head or behind the tail from being struck.
    if (!reach().mayHit(area)) return false;
    // Both limits are strict: a target that just touches the edge is missed. Written as a negated
    // less-than, the test also turns a NaN offset into a miss.
    if (!(std::abs(signedOffset(h)) < area.r + line_->width)) return false;
    rifleLinePoint = footPoint(h);
    hitEffectPoint = {rifleLinePoint.x - h.x, rifleLinePoint.y - h.y};
    return true;
}

// The vertical gap to the line at the target's x, scaled to a perpendicular distance. With tan -1,
// head (100, 100) and target (110, 100) the gap is 10 and the offset 10 / 1.414, about 7.07.
double AttackArea::signedOffset(const Point& at) const {
    return ((at.y - point.y) - line_->tan * (at.x - point.x)) / line_->preCalcSqrt;
}

Point AttackArea::footPoint(const Point& at) const {
    const double a = line_->angle;
    // fmod keeps the sign of the angle, so -pi/2 leaves no remainder by pi/2 and falls in the
    // upright case.
    if (std::fmod(a, MathS::BACK_ANGLE_RADIAN) == 0) return {at.x, point.y};
    // Flat lines have returned already, so this leaves the upright ones. Both cases must come
    // before the slopes below, where a flat line would divide by zero in m.
    if (std::fmod(a, MathS::RIGHT_ANGLE_RADIAN) == 0) return {point.x, at.y};
    const double t = line_->tan;
    // Crosses the line y = t x + b1 with its perpendicular through the target, y = m x + b2. With
    // t = -1, head (100, 100) and target (110, 100): b1 = 200, m = 1, b2 = -10, and the foot is
    // (105, 95).
    const double b1 = point.y - t * point.x;
    const double m = -1 / t;
    const double b2 = at.y - m * at.x;
    return {(b2 - b1) / (t - m), (b2 * t - b1 * m) / (t - m)};
}

// A circle pushes away from its centre; when both centres coincide, atan2 gives 0, a push to the
// right. A line pushes along its angle, turned by up to a right angle times the rate for a target
// it touches. At angle 0 with cos 1, a target 10 below, reach 20 and rate 0.5, s is 0.5 and theta
// 22.5 degrees.
ds::PolarCoordinate AttackArea::calcKnockBackAngle(const enemy::HitArea& area) const {
    double theta;
    if (circle_) {
        theta = std::atan2(area.point.y - point.y, area.point.x - point.x);
    } else {
        // s measures the target's offset toward a + pi/2 whichever way the line points.
        double s = signedOffset(area.point) / (area.r + line_->width);
        if (line_->cos < 0) s = -s;
        theta = line_->angle + MathS::RIGHT_ANGLE_RADIAN * knockBackAngleRevisionRate * s;
    }
    // The power becomes the length unscaled, so distance from the attack never weakens the push.
    return {calcBackRevisionRate(theta), knockBackPower};
}

double AttackArea::calcBackRevisionRate(double angle) const {
    // Measured from straight up the field, wrapped into one turn: straight down (x = pi) wraps to
    // -pi and is pulled over through the left.
    const double x = MathS::ajustRadian(angle + MathS::RIGHT_ANGLE_RADIAN);
    // Shrinks the deviation from straight up, then turns back to field angles. At rate 0.5 a push
    // to the right, angle 0, has x = pi/2 and returns -pi/4.
    return x * (1 - backRevisionRate) - MathS::RIGHT_ANGLE_RADIAN;
}

Point AttackArea::calcPolarCoordinate(const ds::PolarCoordinate& polar) {
    return {std::cos(polar.angle) * polar.length, std::sin(polar.angle) * polar.length};
}

std::string AttackArea::toString() const {
    return "[AttackArea " + shape.toString() + " " + AttackDisplayKind::of(attackDisplayKind).name() + "]";
}

}  // namespace sproutfall::scene::battle::attack
