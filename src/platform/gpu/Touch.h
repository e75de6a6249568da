#pragma once
// One touch as its listeners see it: where it is on the stage, where it was, its phase and the
// object it is on (the object hit when it began, for a held touch).
#include <memory>

#include "platform/geom/Point.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TouchPhase.h"

namespace platform::gpu {

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0, globalY = 0;
    double previousGlobalX = 0, previousGlobalY = 0;
    DisplayObjectPtr target;

    // The position in an object's own space.
    geom::Point getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }
    geom::Point getPreviousLocation(const DisplayObject& space) const {
        return space.globalToLocal({previousGlobalX, previousGlobalY});
    }
    // Whether the touch is on the object or on something inside it.
    bool isTouching(const DisplayObject& object) const;
};

}  // namespace platform::gpu
