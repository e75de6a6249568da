#pragma once
// The real monotonic clock of a windowed run.
#include <chrono>

#include "platform/runtime/Clock.h"

namespace platform::runtime {

class SteadyClock : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    int64_t nowMicros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform::runtime
