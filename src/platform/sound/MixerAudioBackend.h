#pragma once
// Sound through SDL2_mixer. Channels are added when all are busy; each play on a channel gets a
// new number, which its handle carries, so a stale handle cannot stop a newer sound.
#include <memory>
#include <vector>

#include "platform/sound/AudioBackend.h"

namespace platform::sound {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; throws std::runtime_error when there is none.
    MixerAudioBackend();
    ~MixerAudioBackend() override;

    std::shared_ptr<Sound> loadWav(std::span<const uint8_t> bytes, const std::string& name) override;
    SoundChannel play(const Sound& sound, double volume, int times) override;
    void stop(const SoundChannel& channel) override;
    bool isPlaying(const SoundChannel& channel) const override;
    bool audible() const override { return true; }

    int channelCount() const { return int(plays_.size()); }

private:
    int freeChannel();
    std::vector<uint64_t> plays_;  // the play number last started on each channel
    uint64_t nextPlay_ = 1;
    std::shared_ptr<bool> open_;
};

}  // namespace platform::sound
