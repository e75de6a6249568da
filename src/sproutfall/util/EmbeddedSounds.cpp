#include "sproutfall/util/EmbeddedSounds.h"

#include <map>
#include <stdexcept>

#include "sproutfall/clipweave/EmbeddedItems.h"

namespace sproutfall::util {

using platform::sound::AudioBackend;
using platform::sound::Sound;
using platform::sound::SoundChannel;

namespace {

struct Loaded {
    AudioBackend* backend = nullptr;
    std::map<std::string, std::shared_ptr<Sound>> sounds;
};

// Never destroyed, so that no sound is freed at exit after the audio device has shut down.
Loaded& loaded() {
    static Loaded* l = new Loaded;
    return *l;
}

}  // namespace

std::shared_ptr<Sound> EmbeddedSounds::get(AudioBackend& backend, const std::string& name) {
    Loaded& l = loaded();
    if (l.backend != &backend) {
        l.sounds.clear();
        l.backend = &backend;
    }
    auto it = l.sounds.find(name);
    if (it != l.sounds.end()) return it->second;
    auto bytes = clipweave::EmbeddedItems::find("sound." + name);
    if (!bytes) throw std::runtime_error("the sound " + name + " is not embedded in the program");
    auto sound = backend.loadWav(*bytes, name);
    l.sounds.emplace(name, sound);
    return sound;
}

SoundChannel EmbeddedSounds::play(AudioBackend& backend, const std::string& name, double volume, int times) {
    try {
        return backend.play(*get(backend, name), volume, times);
    } catch (const std::invalid_argument&) {
        // A new backend in the place of an old one: its sounds were the old one's. Load again.
        release();
        return backend.play(*get(backend, name), volume, times);
    }
}

void EmbeddedSounds::release() {
    loaded().sounds.clear();
    loaded().backend = nullptr;
}

}  // namespace sproutfall::util
