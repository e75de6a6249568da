#pragma once
// What a villager post's view reads: the frame of the post's clip.
#include <cstdint>

namespace sproutfall::scene::battle::tower {

class TowerPeek {
public:
    virtual ~TowerPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::tower
