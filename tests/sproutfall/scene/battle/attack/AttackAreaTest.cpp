// The attack area's geometry: the strict circle and line tests, the foot point of a line hit and
// what a miss leaves alone, the knock-back direction of circles and lines, the pull toward
// straight up the field, and the two budgets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/util/SeKind.h"

namespace {

using sproutfall::scene::battle::attack::AttackArea;
using sproutfall::scene::battle::attack::AttackDisplayKind;
using sproutfall::scene::battle::attack::AttackShape;
using sproutfall::scene::battle::attack::AttackShapeLine;
using sproutfall::scene::battle::enemy::HitArea;
using sproutfall::util::SeKind;
using Point = platform::geom::Point;

constexpr double pi = std::numbers::pi;

AttackArea circleArea(double r, const Point& at, double backRevisionRate = 0) {
    AttackArea area(AttackShape::circle(r), AttackDisplayKind::NormalExplosion, SeKind::of(SeKind::None), 20, 0, 0,
                    backRevisionRate, std::nullopt, 1, true, true, false);
    area.move(at);
    return area;
}

// A line whose head stands at `head`, pointing along `angle`, `length` long and `width` thick on
// each side.
AttackArea lineArea(double angle, const Point& head, double length, double width, double turnRate = 0) {
    auto line = std::make_shared<AttackShapeLine>(angle, length, width, std::cos(angle), std::sin(angle));
    AttackArea area(AttackShape::line(line), AttackDisplayKind::Laser, SeKind::of(SeKind::Hit02), 20, 0, turnRate, 0, 1,
                    0, true, true, false);
    area.move(head);
    return area;
}

TEST(AttackArea, StartsWithNoLineHitAndTakesTheLinesAngle) {
    auto line = lineArea(-2.0, {240, 540}, 800, 2);
    EXPECT_EQ(line.rifleLinePoint, (Point{480, 800}));
    EXPECT_EQ(line.hitEffectPoint, (Point{0, 0}));
    EXPECT_EQ(line.rifleLineAngle, -2.0);
    EXPECT_FALSE(line.isCircle());
    EXPECT_TRUE(circleArea(10, {}).isCircle());
    EXPECT_EQ(circleArea(10, {}).rifleLineAngle, 0);
}

TEST(AttackArea, ACircleStrikesOnlyTargetsStrictlyCloserThanBothRadii) {
    auto blast = circleArea(100, {240, 400});
    EXPECT_TRUE(blast.hitTest(HitArea({240, 509.999}, 10)));
    EXPECT_FALSE(blast.hitTest(HitArea({240, 510}, 10)));
    EXPECT_FALSE(blast.hitTest(HitArea({240 + 80, 400 + 80}, 10)));  // inside the box, outside the circle
    EXPECT_EQ(blast.rifleLinePoint, (Point{480, 800}));
    EXPECT_EQ(blast.hitEffectPoint, (Point{0, 0}));
}

TEST(AttackArea, TheLineTestIsStrictInsideTheBoxAndBelowTheReach) {
    // Along x from the tail (100, 400) to the head (300, 400); reach = 10 + 2.
    auto shot = lineArea(0, {300, 400}, 200, 2);
    struct Case {
        Point target;
        bool hit;
    };
    const Case cases[] = {
        {{200, 400}, true},          {{300 + 11.999, 400}, true},  // just before the head's end of the box
        {{300 + 12, 400}, false},                                  // on the box's edge
        {{100 - 12, 400}, false},                                  // on the box's edge behind the tail
        {{200, 400 - 11.999}, true},                               // just inside the reach
        {{200, 400 - 12}, false},                                  // at the reach
        {{200, 400 + 12}, false},                                  //
    };
    for (const auto& c : cases)
        EXPECT_EQ(shot.hitTest(HitArea(c.target, 10)), c.hit) << c.target.x << ", " << c.target.y;

    // Inside the box of a diagonal line but far off the line itself.
    auto diagonal = lineArea(-pi / 4, {300, 100}, 200 * std::sqrt(2.0), 2);
    EXPECT_FALSE(diagonal.hitTest(HitArea({110, 110}, 10)));
    EXPECT_TRUE(diagonal.hitTest(HitArea({200, 200}, 10)));
}

TEST(AttackArea, ALineHitRecordsTheFootPointAndAMissChangesNothing) {
    // The special angles take the foot point straight from the head or the target; a general
    // angle takes the perpendicular's foot.
    struct Case {
        const char* name;
        double angle;
        Point head;
        Point target;
        Point foot;
    };
    const Case cases[] = {
        {"straight up (-pi/2)", -pi / 2, {240, 100}, {245, 300}, {240, 300}},
        {"straight down (pi/2)", pi / 2, {240, 700}, {236, 500}, {240, 500}},
        {"right (0)", 0, {400, 300}, {250, 306}, {250, 300}},
        {"left (pi)", pi, {100, 300}, {250, 295}, {250, 300}},
        {"left (-pi)", -pi, {100, 300}, {250, 295}, {250, 300}},
        {"up and right (-pi/4)", -pi / 4, {400, 100}, {300, 190}, {305, 195}},
    };
    for (const auto& c : cases) {
        auto shot = lineArea(c.angle, c.head, 400, 2);
        ASSERT_TRUE(shot.hitTest(HitArea(c.target, 10))) << c.name;
        EXPECT_NEAR(shot.rifleLinePoint.x, c.foot.x, 1e-9) << c.name;
        EXPECT_NEAR(shot.rifleLinePoint.y, c.foot.y, 1e-9) << c.name;
        EXPECT_NEAR(shot.hitEffectPoint.x, c.foot.x - c.target.x, 1e-9) << c.name;
        EXPECT_NEAR(shot.hitEffectPoint.y, c.foot.y - c.target.y, 1e-9) << c.name;

        const Point foot = shot.rifleLinePoint, offset = shot.hitEffectPoint;
        EXPECT_FALSE(shot.hitTest(HitArea({c.target.x + 100, c.target.y + 100}, 10))) << c.name;
        EXPECT_EQ(shot.rifleLinePoint, foot) << c.name;
        EXPECT_EQ(shot.hitEffectPoint, offset) << c.name;
    }
}

TEST(AttackArea, ALineShotDownTheFieldStrikesBetweenItsHeadAndItsTail) {
    auto shot = lineArea(pi / 2, {240, 700}, 300, 2);  // tail at (240, 400)
    EXPECT_TRUE(shot.hitTest(HitArea({245, 690}, 10)));
    EXPECT_TRUE(shot.hitTest(HitArea({245, 410}, 10)));
    EXPECT_FALSE(shot.hitTest(HitArea({245, 380}, 5)));
    EXPECT_FALSE(shot.hitTest(HitArea({245, 720}, 5)));
}

TEST(AttackArea, TheBackRevisionPullsTowardStraightUpTheField) {
    struct Case {
        double angle;
        double rate;
        double revised;
    };
    const Case cases[] = {
        {pi / 2, 0.5, -pi},  // straight down wraps to -pi and is pulled over through the left
        {0, 0.5, -pi / 4},       {0, 1, -pi / 2}, {pi / 2, 1, -pi / 2},   {-3.0, 1, -pi / 2},
        {-pi / 2, 0.5, -pi / 2}, {-1.0, 0, -1.0}, {pi, 0.5, -pi * 3 / 4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(circleArea(1, {}, c.rate).calcBackRevisionRate(c.angle), c.revised, 1e-12)
            << c.angle << " at rate " << c.rate;
}

TEST(AttackArea, ACircleKnocksAwayFromItsCentreAndACoincidentTargetGetsAngleZero) {
    auto blast = circleArea(100, {240, 400});
    auto polar = blast.calcKnockBackAngle(HitArea({240, 400}, 10));
    EXPECT_EQ(polar.angle, 0);
    EXPECT_EQ(polar.length, 20);
    EXPECT_NEAR(blast.calcKnockBackAngle(HitArea({240, 300}, 10)).angle, -pi / 2, 1e-12);
    EXPECT_NEAR(blast.calcKnockBackAngle(HitArea({200, 400}, 10)).angle, -pi, 1e-12);

    // Rate 1 knocks straight up whatever the side.
    auto stun = circleArea(100, {240, 400}, 1);
    EXPECT_NEAR(stun.calcKnockBackAngle(HitArea({300, 450}, 10)).angle, -pi / 2, 1e-12);
}

TEST(AttackArea, ALineTurnsItsKnockBackTowardTheTargetsOwnSideWhicheverWayItPoints) {
    // A target half the reach below a line that points right, and one below a line that points
    // left: both are pushed along the line and turned down toward their side.
    auto right = lineArea(0, {400, 300}, 400, 2, 1);
    auto left = lineArea(pi, {100, 300}, 400, 2, 1);
    const HitArea below({250, 306}, 10);  // reach 12, offset 6
    auto pushRight = AttackArea::calcPolarCoordinate(right.calcKnockBackAngle(below));
    auto pushLeft = AttackArea::calcPolarCoordinate(left.calcKnockBackAngle(below));
    EXPECT_NEAR(pushRight.x, 20 * std::cos(pi / 4), 1e-9);
    EXPECT_NEAR(pushRight.y, 20 * std::sin(pi / 4), 1e-9);
    EXPECT_NEAR(pushLeft.x, -20 * std::cos(pi / 4), 1e-9);
    EXPECT_NEAR(pushLeft.y, 20 * std::sin(pi / 4), 1e-9);

    // On the line the push is along the shot.
    auto up = lineArea(-pi / 2, {240, 100}, 800, 2, 0.8);
    EXPECT_NEAR(up.calcKnockBackAngle(HitArea({240, 300}, 10)).angle, -pi / 2, 1e-9);
}

TEST(AttackArea, BudgetsRunOutWhenLimitedAndNeverWhenUnlimited) {
    auto area = lineArea(0, {}, 10, 1);  // penetration 1, life 0
    EXPECT_TRUE(area.isRestPenetrateCount());
    EXPECT_FALSE(area.isRestLifeCount());
    area.penetrateCountDecrement();
    EXPECT_FALSE(area.isRestPenetrateCount());
    EXPECT_EQ(area.penetrateCount, 0);

    auto blast = circleArea(10, {});  // penetration unlimited, life 1
    for (int i = 0; i < 1000; ++i) blast.penetrateCountDecrement();
    EXPECT_TRUE(blast.isRestPenetrateCount());
    EXPECT_FALSE(blast.penetrateCount.has_value());
    EXPECT_TRUE(blast.isRestLifeCount());
    blast.lifeCountDecrement();
    EXPECT_FALSE(blast.isRestLifeCount());
}

TEST(AttackArea, APolarCoordinateBecomesItsVector) {
    auto v = AttackArea::calcPolarCoordinate({-pi / 2, 20});
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, -20, 1e-12);
}

}  // namespace
