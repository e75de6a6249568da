#pragma once
// What a walking enemy's view reads: the frame of its clip; the view also reads point, z, hitR and isShadowDisplay.
#include <cstdint>

namespace sproutfall::scene::battle::enemy {

class EnemyPeek {
public:
    virtual ~EnemyPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::enemy
