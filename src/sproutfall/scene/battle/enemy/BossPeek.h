#pragma once
// What a boss's view reads: the frame of its clip; the view also reads point, z and hitR.
#include <cstdint>

namespace sproutfall::scene::battle::enemy {

class BossPeek {
public:
    virtual ~BossPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::enemy
