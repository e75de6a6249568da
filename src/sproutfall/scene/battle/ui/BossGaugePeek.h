#pragma once
// What the boss gauge's view reads: the frame of its clip; the view also reads the gauge's flag.
#include <cstdint>

namespace sproutfall::scene::battle::ui {

class BossGaugePeek {
public:
    virtual ~BossGaugePeek() = default;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::ui
