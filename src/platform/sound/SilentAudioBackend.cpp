#include "platform/sound/SilentAudioBackend.h"

#include <cstring>
#include <stdexcept>

namespace platform::sound {

namespace {

class SilentSound : public Sound {
public:
    explicit SilentSound(std::string name) : Sound(std::move(name)) {}
};

}  // namespace

std::shared_ptr<Sound> SilentAudioBackend::loadWav(std::span<const uint8_t> bytes, const std::string& name) {
    // The same check a device would make, so a broken sound is found without one too.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("the sound " + name + " is not a readable WAV");
    return std::make_shared<SilentSound>(name);
}

SoundChannel SilentAudioBackend::play(const Sound& sound, double, int) {
    if (!dynamic_cast<const SilentSound*>(&sound))
        throw std::invalid_argument("the sound " + sound.name() + " was not loaded by this backend");
    return {0, nextPlay_++};
}

}  // namespace platform::sound
