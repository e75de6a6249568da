#pragma once
// The game's one seeded random generator (MT19937). Every draw of the game's rules goes through
// it, so a run repeats exactly from its recorded seed.
#include <cstdint>
#include <random>

#include "lattix/util/Object.h"

namespace platform::random {

class MersenneTwister : public lattix::util::Object {
public:
    explicit MersenneTwister(uint32_t seed = 0) : mt_(seed) {}

    void setSeed(uint32_t seed) { mt_.seed(seed); }
    // The next 32 raw bits.
    uint32_t nextInt() { return static_cast<uint32_t>(mt_()); }
    // A real in [0, 1).
    double nextReal() { return unitReal(nextInt()); }
    // The one place 32 random bits become a real in [0, 1).
    static double unitReal(uint32_t bits) { return static_cast<double>(bits) * 0x1p-32; }

private:
    std::mt19937 mt_;
};

}  // namespace platform::random
