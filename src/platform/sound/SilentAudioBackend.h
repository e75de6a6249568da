#pragma once
// The backend when there is no audio device: sounds load and plays get handles, and nothing is
// heard; a play is over as soon as it starts.

#include "platform/sound/AudioBackend.h"

namespace platform::sound {

class SilentAudioBackend : public AudioBackend {
public:
    std::shared_ptr<Sound> loadWav(std::span<const uint8_t> bytes, const std::string& name) override;
    SoundChannel play(const Sound& sound, double volume, int times) override;
    void stop(const SoundChannel&) override {}
    bool isPlaying(const SoundChannel&) const override { return false; }
    bool audible() const override { return false; }

private:
    uint64_t nextPlay_ = 1;
};

}  // namespace platform::sound
