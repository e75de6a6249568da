#pragma once
// The time source of timers and tweens: microseconds since an arbitrary start, never going back.
#include <cstdint>

namespace platform::runtime {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMicros() const = 0;
};

}  // namespace platform::runtime
