#pragma once
// What a bamboo block's view reads: the frame of its clip; the view also reads point, hitR and isShadowDisplay.
#include <cstdint>

namespace sproutfall::scene::battle::enemy {

class EnemyBlockPeek {
public:
    virtual ~EnemyBlockPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::enemy
