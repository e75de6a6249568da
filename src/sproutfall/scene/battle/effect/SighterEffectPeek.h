#pragma once
// What a sight marker's view reads: the frame of its clip; the view also reads the marker's point and size.
#include <cstdint>

namespace sproutfall::scene::battle::effect {

class SighterEffectPeek {
public:
    virtual ~SighterEffectPeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::effect
