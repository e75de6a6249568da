#pragma once
// What the player's view reads: the frame of the player's clip.
#include <cstdint>

namespace sproutfall::scene::battle::effect {

class PlayerPeek {
public:
    virtual ~PlayerPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::effect
