#pragma once
// A clock that moves only when told: headless runs step it by whole frames, tests set it.
#include <stdexcept>

#include "platform/runtime/Clock.h"

namespace platform::runtime {

class ManualClock : public Clock {
public:
    int64_t nowMicros() const override { return now_; }
    void set(int64_t micros) {
        if (micros < now_) throw std::invalid_argument("a clock cannot go back");
        now_ = micros;
    }
    void advance(int64_t micros) { set(now_ + micros); }
    void advanceMillis(int64_t millis) { advance(millis * 1000); }

private:
    int64_t now_ = 0;
};

}  // namespace platform::runtime
