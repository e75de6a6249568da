#pragma once
// The application's one-shot timers on the game thread, as the save manager uses them to answer
// between frames.
#include <cstdint>
#include <functional>

namespace sproutfall::save {

class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    // Runs the task once, on the game thread, no sooner than the delay from now.
    virtual void schedule(int64_t delayMillis, std::function<void()> task) = 0;
};

}  // namespace sproutfall::save
