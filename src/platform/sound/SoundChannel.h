#pragma once
// The handle of one play of a sound. It names the channel and the play on it, so stopping an old
// handle never stops a newer sound that was given the same channel.
#include <cstdint>

namespace platform::sound {

struct SoundChannel {
    int channel = -1;
    uint64_t play = 0;  // 0: no play
    bool valid() const { return play != 0; }
    bool operator==(const SoundChannel&) const = default;
};

}  // namespace platform::sound
