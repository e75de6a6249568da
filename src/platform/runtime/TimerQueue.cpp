/*
 * Keeps each pending timer in two maps, ordered by due time for running and by id for cancelling,
 * which must change together.
 */
#include "platform/runtime/TimerQueue.h"

#include <vector>

namespace platform::runtime {

TimerQueue::TimerId TimerQueue::schedule(int64_t delayMillis, Callback callback) {
    if (delayMillis < 0) delayMillis = 0;
    const TimerId id = nextId_++;
    // A delay of 5 at clock time 2000 falls due at 7000.
    const int64_t due = clock_.nowMicros() + delayMillis * 1000;
    timers_.emplace(std::make_pair(due, id), std::move(callback));
    dueById_.emplace(id, due);
    return id;
}

void TimerQueue::cancel(TimerId id) {
    auto it = dueById_.find(id);
    if (it == dueById_.end()) return;
    timers_.erase({it->second, id});
    dueById_.erase(it);
}

void TimerQueue::runDue(const EntryGuard& guard) {
    const int64_t now = clock_.nowMicros();
    const TimerId lastBefore = nextId_;
    // Ids are collected first because callbacks may schedule or cancel, changing timers_ during a
    // walk.
    std::vector<TimerId> due;
    for (const auto& [key, cb] : timers_) {
        if (key.first > now) break;
        if (key.second < lastBefore) due.push_back(key.second);
    }
    for (TimerId id : due) {
        auto at = dueById_.find(id);
        if (at == dueById_.end()) continue;  // cancelled by an earlier callback of this pass
        // Both entries go before the call, so a callback cancelling its own id finds nothing; the
        // node keeps the function alive meanwhile.
        auto node = timers_.extract({at->second, id});
        dueById_.erase(at);
        guard(node.mapped());
    }
}

std::optional<int64_t> TimerQueue::nextDueMicros() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

}  // namespace platform::runtime
