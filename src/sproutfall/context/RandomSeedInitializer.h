#pragma once
// Draws the seed of the game's random generator and hands it to the logic as a recorded input,
// so that a replay gets the logged seed instead of a new draw.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/context/HookPorts.h"

namespace sproutfall::context {

class RandomSeedInitializer : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(RandomSeedInitializer)
public:
    // The draw happens on a one-shot timer of 1 ms.
    void initialize();
    // The draw itself: 0 <= seed < 2147483647 from a real in [0, 1).
    void initialize_();
    static int32_t seedFromUnitReal(double unit);
    std::string toString() const override { return "[object RandomSeedInitializer]"; }

    std::shared_ptr<RandomSeedInitializerToHook> hook;
};

}  // namespace sproutfall::context
