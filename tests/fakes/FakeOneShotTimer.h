#pragma once
// A one-shot timer queue that runs its tasks only when a test fires them.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "sproutfall/save/OneShotTimer.h"

namespace fakes {

class FakeOneShotTimer : public sproutfall::save::OneShotTimer {
public:
    void schedule(int64_t delayMillis, std::function<void()> task) override {
        pending.push_back({delayMillis, std::move(task)});
    }
    // Runs every pending task in scheduling order; returns how many ran.
    size_t fireAll() {
        auto due = std::move(pending);
        pending.clear();
        for (auto& [delay, task] : due) task();
        return due.size();
    }

    std::vector<std::pair<int64_t, std::function<void()>>> pending;
};

}  // namespace fakes
