/*
 * Checks that the walk through the grid of TargetCircles hands out the same targets, in the same
 * order, as a plain pass over the slots. Both walks are boiled down to lists of slot numbers, so
 * one comparison covers the choice, the order and repeats. A test fills the list, has the circles
 * read it and only then asks with many reaches. The last test changes the list after the read,
 * where the answer must follow the list as it stands now.
 */
#include "sproutfall/scene/battle/TargetCircles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace sproutfall::scene::battle {
namespace {

using attack::AttackArea;
using enemy::HitAreaObject;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The walk the attack pass made before the grid: every occupied slot in order, less those whose
// circle the reach refuses.
std::vector<int32_t> everySlotWalk(const context::LoopVector<HitAreaObject>& list, const AttackArea::Reach& reach) {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < list.length; ++slot) {
        const auto& target = list.vector[size_t(slot)];
        // An empty slot holds null, so the pointer is tested before the hit area is built from it.
        if (target && reach.mayHit(enemy::HitArea(target->getHitAreaPoint(), target->hitR))) slots.push_back(slot);
    }
    return slots;
}

// The callback gets a target and no slot number, so the slot is found again by comparing pointers.
// Slots are pushed in the order of the calls, so a target handed out twice or too early makes the
// lists differ.
std::vector<int32_t> gridWalk(TargetCircles& circles, const context::LoopVector<HitAreaObject>& list,
                              const AttackArea::Reach& reach) {
    std::vector<int32_t> slots;
    circles.eachInReach(list, reach, [&](const std::shared_ptr<HitAreaObject>& target) {
        for (int32_t slot = 0; slot < list.length; ++slot)
            if (list.vector[size_t(slot)] == target) slots.push_back(slot);
    });
    return slots;
}

std::shared_ptr<HitAreaObject> targetAt(double x, double y, double r) {
    auto target = std::make_shared<HitAreaObject>();
    target->point = {x, y};
    target->hitPoint = {0, -r / 2};
    target->hitR = r;
    return target;
}

// Reach is filled by position: the circle flag, x, y and r, then left, right, top, bottom and
// width. Each helper zeroes the half its shape does not use.
AttackArea::Reach circleReach(double x, double y, double r) { return {true, x, y, r, 0, 0, 0, 0, 0}; }
AttackArea::Reach lineReach(double left, double right, double top, double bottom, double width) {
    return {false, 0, 0, 0, left, right, top, bottom, width};
}

class TargetCirclesTest : public ::testing::Test {
protected:
    // A field of targets from a fixed seed, some slots left empty, a few radii far larger than
    // the rest, a few centres packed on top of each other.
    void fill(int32_t count, uint32_t seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> x(-40, 520), y(-100, 900), r(5, 35);
        for (int32_t i = 0; i < count; ++i) {
            if (i % 7 == 3) {
                list.set(targetAt(240, 400, 20));
                continue;
            }
            // Slots 0, 50 and 100 get the radius of 120, but 150 leaves 3 when divided by 7 and
            // was already packed at (240, 400) above.
            list.set(targetAt(x(random), y(random), i % 50 == 0 ? 120 : r(random)));
        }
        for (int32_t slot = 5; slot < list.length; slot += 11)
            if (list.vector[size_t(slot)]) list.remove(*list.vector[size_t(slot)]);
    }
    std::vector<AttackArea::Reach> reaches(uint32_t seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> x(-300, 800), y(-300, 1100), r(0, 200), w(0, 30), len(0, 600);
        std::vector<AttackArea::Reach> all;
        for (int i = 0; i < 300; ++i) {
            all.push_back(circleReach(x(random), y(random), i % 30 == 0 ? 800 : r(random)));
            const double left = x(random), top = y(random);
            // The factor i % 3 gives a third of the boxes no width at all (left equals right), and
            // stretches others up to 1200.
            all.push_back(lineReach(left, left + len(random) * (i % 3), top, top + len(random), w(random)));
        }
        // Far off the field, on its very edge, and with edges that are no numbers.
        all.push_back(circleReach(240, -5000, 100));
        all.push_back(lineReach(240, 260, -5000, -4000, 4));
        // Ordered comparisons with NaN are false, so whatever mayHit makes of that, the grid has
        // to come to the same answer.
        all.push_back(circleReach(kNaN, 400, 50));
        all.push_back(circleReach(240, 400, kInf));
        all.push_back(lineReach(-kInf, kInf, 300, 310, 2));
        return all;
    }

    context::LoopVector<HitAreaObject> list{1000};
    TargetCircles circles{1000};
};

TEST_F(TargetCirclesTest, TheGridAsksTheSameTargetsInTheSameOrderAsTheWalkOfEverySlot) {
    for (const int32_t count : {10, 64, 65, 300, 1000}) {
        // The list is new for each count while the circles are kept, so a read must leave nothing
        // of the previous field behind.
        list = context::LoopVector<HitAreaObject>(1000);
        fill(count, 7 + uint32_t(count));
        circles.read(list);
        for (const auto& reach : reaches(uint32_t(count)))
            ASSERT_EQ(gridWalk(circles, list, reach), everySlotWalk(list, reach))
                << count << " targets, reach at " << reach.x << "," << reach.y << " r " << reach.r << " box "
                << reach.left << ".." << reach.right << " x " << reach.top << ".." << reach.bottom;
    }
}

TEST_F(TargetCirclesTest, TargetsWhoseCircleIsNoNumberOrEndlessAreAskedAsTheTestDecides) {
    fill(400, 3);
    // These values are written straight into the targets, past the list's own set and remove, and
    // therefore before the read. Slot 3 is a packed target and slot 5 was emptied by fill, hence
    // the jump to 4.
    list.vector[size_t(0)]->point = {kNaN, 300};
    list.vector[size_t(1)]->point = {kInf, 300};
    list.vector[size_t(2)]->hitR = kNaN;
    list.vector[size_t(4)]->hitR = kInf;
    circles.read(list);
    for (const auto& reach : reaches(11)) ASSERT_EQ(gridWalk(circles, list, reach), everySlotWalk(list, reach));
}

TEST_F(TargetCirclesTest, AListThatStoredOrEmptiedASlotSinceItWasReadIsAskedWhole) {
    fill(500, 5);
    circles.read(list);
    // Two attacks, so that the grid is made.
    for (int i = 0; i < 2; ++i) gridWalk(circles, list, circleReach(240, 400, 10));
    // Stored after the read, far from where anything stood when it was read.
    list.set(targetAt(3000, 3000, 10));
    const auto reach = circleReach(3000, 3000, 50);
    // The field ends near (520, 900) with radii up to 120, so only the new target can answer. The
    // count also rules out two empty lists passing as equal.
    ASSERT_EQ(gridWalk(circles, list, reach).size(), 1u);
    EXPECT_EQ(gridWalk(circles, list, reach), everySlotWalk(list, reach));

    // Emptied after the read: the slot is passed over.
    circles.read(list);
    const auto near = circleReach(240, 400, 10);
    const auto before = gridWalk(circles, list, near);
    // Packed targets stand at (240, 400), so something is found; without that, front() below would
    // be undefined.
    ASSERT_FALSE(before.empty());
    list.remove(*list.vector[size_t(before.front())]);
    EXPECT_EQ(gridWalk(circles, list, near), everySlotWalk(list, near));
}

}  // namespace
}  // namespace sproutfall::scene::battle
