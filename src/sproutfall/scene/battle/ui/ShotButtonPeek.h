#pragma once
// What the shot button's view reads: its point (the live object) and the frame of its clip.
#include <cstdint>

#include "platform/geom/Point.h"

namespace sproutfall::scene::battle::ui {

class ShotButtonPeek {
public:
    virtual ~ShotButtonPeek() = default;
    virtual const platform::geom::Point& getPoint() const = 0;
    virtual int32_t getCurrentFrame() const = 0;
};

}  // namespace sproutfall::scene::battle::ui
