#pragma once
// Keeps removed holders alive until the current frame or input has finished, so that a component
// removed from inside one of its own handlers is not destroyed while that handler runs. The game
// drains it after every outermost call into game code (frame, timer, platform event).
#include <memory>
#include <vector>

#include "lattix/core/GearHolderLow.h"

namespace lattix::core {

class GearReleasePool {
public:
    static void keep(GearHolderPtr holder);
    // Lets go of everything kept so far, each gear's release tasks first; called when no handler
    // of the game is running.
    static void drain();
    static size_t pending();
};

}  // namespace lattix::core
