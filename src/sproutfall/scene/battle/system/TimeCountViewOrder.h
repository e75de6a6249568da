#pragma once
// What the battle counter pushes to its view: the value to show.
#include <cstdint>

namespace sproutfall::scene::battle::system {

class TimeCountViewOrder {
public:
    virtual ~TimeCountViewOrder() = default;
    virtual void callDisplayUpdate(int32_t value) = 0;
};

}  // namespace sproutfall::scene::battle::system
