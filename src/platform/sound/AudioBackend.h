#pragma once
// Sound playback: load a WAV from memory, play it from the start at a volume a number of times,
// stop one play. The game talks to this; tests put a recording fake behind it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace platform::sound {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Throws std::runtime_error naming the sound when the bytes are not a readable WAV.
    virtual std::shared_ptr<Sound> loadWav(std::span<const uint8_t> bytes, const std::string& name) = 0;
    // Plays from the start, `times` times in a row (1: once), at a volume from 0 (silent, but
    // still playing and stoppable) to 1. A sound of another backend throws std::invalid_argument.
    virtual SoundChannel play(const Sound& sound, double volume, int times) = 0;
    // Stops that play if it is still going; a finished or stale handle does nothing.
    virtual void stop(const SoundChannel& channel) = 0;
    virtual bool isPlaying(const SoundChannel& channel) const = 0;
    // False for a backend that plays nothing (no audio device).
    virtual bool audible() const = 0;
};

}  // namespace platform::sound
