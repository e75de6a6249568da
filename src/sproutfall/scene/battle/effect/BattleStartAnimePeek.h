#pragma once
// What the start animation's view reads: the frame of its clip.
#include <cstdint>

namespace sproutfall::scene::battle::effect {

class BattleStartAnimePeek {
public:
    virtual ~BattleStartAnimePeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::effect
