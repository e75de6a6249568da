#pragma once
// The one-shot timers of the game: kept on the main thread and run only when the main loop asks
// (between frames), in order of due time and, for equal times, in order of scheduling.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/runtime/Clock.h"
#include "platform/runtime/EntryGuard.h"

namespace platform::runtime {

class TimerQueue {
public:
    using TimerId = uint64_t;
    using Callback = std::function<void()>;

    explicit TimerQueue(const Clock& clock) : clock_(clock) {}

    // Runs the callback once, at the first runDue() at least delayMillis after now.
    TimerId schedule(int64_t delayMillis, Callback callback);
    // Forgets a pending timer; an id that already ran or was cancelled is ignored.
    void cancel(TimerId id);
    // Runs every timer that is due now. Timers scheduled by a callback wait for the next call,
    // even with a delay of 0, so one call always ends. Each callback goes through the guard.
    void runDue(const EntryGuard& guard = callDirectly);
    // When the earliest pending timer falls due, in the clock's microseconds.
    std::optional<int64_t> nextDueMicros() const;
    size_t pendingCount() const { return timers_.size(); }

private:
    const Clock& clock_;
    // Keyed by (due time, id): ids grow, so equal due times keep their scheduling order.
    std::map<std::pair<int64_t, TimerId>, Callback> timers_;
    std::map<TimerId, int64_t> dueById_;
    TimerId nextId_ = 1;
};

}  // namespace platform::runtime
