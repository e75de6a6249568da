#pragma once
// The save manager's one-shot timers on the application runtime's queue.
#include "sproutfall/save/OneShotTimer.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::save {

class RuntimeOneShotTimer : public OneShotTimer {
public:
    void schedule(int64_t delayMillis, std::function<void()> task) override {
        util::PlatformContext::setTimeout(delayMillis, std::move(task));
    }
};

}  // namespace sproutfall::save
