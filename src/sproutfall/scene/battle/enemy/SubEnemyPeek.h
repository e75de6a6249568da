#pragma once
// What a bomb's or shot's view reads: the frame of its clip; the view also reads point, z, hitR and isShadowDisplay.
#include <cstdint>

namespace sproutfall::scene::battle::enemy {

class SubEnemyPeek {
public:
    virtual ~SubEnemyPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::enemy
