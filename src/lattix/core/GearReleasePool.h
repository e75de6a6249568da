#pragma once
// Keeps removed holders alive until the current frame or input has finished, so that a component
// removed from inside one of its own handlers is not destroyed while that handler runs.
#include <memory>
#include <vector>

#include "lattix/core/GearHolderLow.h"

namespace lattix::core {

class GearReleasePool {
public:
    static void keep(GearHolderPtr holder);
    // Releases everything kept so far; called by the frame driver when no handler is running.
    static void drain();
    static size_t pending();
};

}  // namespace lattix::core
