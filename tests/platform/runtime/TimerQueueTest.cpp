// The one-shot timer queue: order by due time, cancelling, timers made by timers, the guard.
#include <gtest/gtest.h>

#include "platform/runtime/ManualClock.h"
#include "platform/runtime/TimerQueue.h"

using namespace platform::runtime;

TEST(TimerQueue, RunsDueTimersByDueTimeThenByOrderOfScheduling) {
    ManualClock clock;
    TimerQueue q(clock);
    std::vector<int> ran;
    q.schedule(5, [&] { ran.push_back(5); });
    q.schedule(1, [&] { ran.push_back(1); });
    q.schedule(1, [&] { ran.push_back(2); });
    const auto cancelled = q.schedule(1, [&] { ran.push_back(99); });
    // Cancelled while it shares its due time with two others, so only it may drop out.
    q.cancel(cancelled);
    q.cancel(cancelled);  // twice is harmless
    q.runDue();
    EXPECT_TRUE(ran.empty());
    clock.advanceMillis(1);
    q.runDue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // The due time is given in microseconds on the manual clock: 5 ms is 5000.
    EXPECT_EQ(q.nextDueMicros(), 5000);
    // Now at 11 ms, well past the due time: a late timer still runs, and just once.
    clock.advanceMillis(10);
    q.runDue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(q.pendingCount(), 0u);
}

TEST(TimerQueue, TimersScheduledOrCancelledByATimerTakeEffectInTheSamePassOnlyWhenCancelling) {
    ManualClock clock;
    TimerQueue q(clock);
    std::vector<std::string> ran;
    TimerQueue::TimerId second = 0;
    q.schedule(0, [&] {
        ran.push_back("first");
        // second is captured by reference, so this reads the id assigned further down, after this
        // timer was scheduled but before it runs.
        q.cancel(second);
        q.schedule(0, [&] { ran.push_back("made by first"); });
    });
    second = q.schedule(0, [&] { ran.push_back("second"); });
    // The new timer is due at once but waits for the next pass. If it joined this one, a timer
    // that keeps rescheduling itself at 0 ms would never let the pass end.
    q.runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    q.runDue();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "made by first"}));
}

TEST(TimerQueue, AThrowingTimerGoesToTheGuardAndTheOthersStillRun) {
    ManualClock clock;
    TimerQueue q(clock);
    int ran = 0;
    std::vector<std::string> caught;
    q.schedule(0, [] { throw std::runtime_error("boom"); });
    q.schedule(0, [&] { ++ran; });
    // The guard receives each due timer as a call it must make itself. Catching inside it keeps
    // the exception out of the queue's loop, so the second timer runs in the same pass.
    q.runDue([&](const EntryCall& c) {
        try {
            c();
        } catch (const std::exception& e) {
            caught.push_back(e.what());
        }
    });
    EXPECT_EQ(caught, std::vector<std::string>{"boom"});
    EXPECT_EQ(ran, 1);
}
