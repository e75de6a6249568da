// Tweens on the engine's clock: progress, delay, endless repetition from the same start values,
// time carried into the next repetition, removal.
#include <gtest/gtest.h>

#include "platform/gpu/Quad.h"
#include "platform/gpu/TweenScheduler.h"

using namespace platform::gpu;

// Steps a scheduler by hand and reads the target's properties after each step, so no real clock is
// involved. A tween gets its target and duration, then its goals and callbacks, and is added to
// the scheduler, which drives it through advanceTime.
TEST(Tween, MovesLinearlyAfterItsDelayAndCompletesOnce) {
    auto q = Quad::create(1, 1);
    q->setX(10);
    TweenScheduler juggler;
    int completed = 0;
    auto t = std::make_shared<Tween>(q, 2.0);
    t->animate(TweenProperty::X, 30).setDelay(1).onComplete([&] { ++completed; });
    juggler.add(t);
    juggler.advanceTime(0.5);
    EXPECT_EQ(q->x(), 10);     // still waiting
    juggler.advanceTime(1.5);  // 1 s into the tween
    EXPECT_DOUBLE_EQ(q->x(), 20);
    // Far past the end, the value stops at its goal and the finished tween leaves the scheduler,
    // so the later step cannot complete it again.
    juggler.advanceTime(5);
    EXPECT_DOUBLE_EQ(q->x(), 30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(juggler.contains(t));
    juggler.advanceTime(1);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, EndlessRepetitionStartsEachCycleFromTheSameValuesAndCarriesLeftoverTime) {
    auto q = Quad::create(1, 1);
    TweenScheduler juggler;
    int repeats = 0;
    auto t = std::make_shared<Tween>(q, 20.0);
    // A repeat count of 0 means endless.
    t->moveTo(-760, 760).setRepeatCount(0).onRepeat([&] { ++repeats; });
    juggler.add(t);
    juggler.advanceTime(10);
    EXPECT_DOUBLE_EQ(q->x(), -380);
    // 25 s in all is one cycle of 20 and 5 s over: -760 * 5 / 20 = -190.
    juggler.advanceTime(15);  // 5 s into the second cycle
    EXPECT_EQ(repeats, 1);
    EXPECT_DOUBLE_EQ(q->x(), -190);
    EXPECT_DOUBLE_EQ(q->y(), 190);
    // Whole cycles leave the position at 5 s and add 100 repeats to the first.
    for (int i = 0; i < 100; ++i) juggler.advanceTime(20);
    EXPECT_EQ(repeats, 101);
    EXPECT_DOUBLE_EQ(q->x(), -190);
    EXPECT_TRUE(juggler.contains(t));
}

TEST(Tween, RemovingTheTweensOfAnObjectStopsThemEvenFromACallback) {
    auto a = Quad::create(1, 1), b = Quad::create(1, 1);
    TweenScheduler juggler;
    auto fadeA = std::make_shared<Tween>(a, 1.0);
    fadeA->fadeTo(0);
    auto fadeB = std::make_shared<Tween>(b, 1.0);
    fadeB->fadeTo(0);
    // fadeA is added first, so its callback removes fadeB within the same step, before b's alpha
    // has changed.
    fadeA->onUpdate([&] { juggler.removeTweens(*b); });
    juggler.add(fadeA);
    juggler.add(fadeB);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(b->alpha(), 1);
    EXPECT_FALSE(juggler.containsTweens(*b));
    EXPECT_TRUE(juggler.containsTweens(*a));
}

TEST(Tween, EasingCurvesStartAtZeroAndEndAtOne) {
    // Walks the enum by value, so a curve listed after EaseOutInBounce would not be covered.
    for (int i = 0; i <= int(Transition::EaseOutInBounce); ++i) {
        const auto t = Transition(i);
        EXPECT_NEAR(applyTransition(t, 0), 0, 1e-9) << i;
        EXPECT_NEAR(applyTransition(t, 1), 1, 1e-9) << i;
    }
    EXPECT_NEAR(applyTransition(Transition::EaseInOutElastic, 0.5), 0.5, 1e-9);
}
