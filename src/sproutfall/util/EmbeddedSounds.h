#pragma once
// The sounds compiled into the program ("sound.Arrow01Se" and the rest), loaded into the audio
// backend the first time each is played and kept loaded: a sound must outlive its plays, since a
// mixer stops a sound whose data is freed.
#include <memory>
#include <string>

#include "platform/sound/AudioBackend.h"

namespace sproutfall::util {

class EmbeddedSounds {
public:
    // Plays the embedded sound of that name ("Arrow01Se", "BattleBgm") `times` times at the
    // volume. Throws std::runtime_error when no such sound is embedded or it cannot be read.
    static platform::sound::SoundChannel play(platform::sound::AudioBackend& backend, const std::string& name,
                                              double volume, int times);
    // The loaded sound of that name, loading it first if need be.
    static std::shared_ptr<platform::sound::Sound> get(platform::sound::AudioBackend& backend, const std::string& name);
    // Forgets every loaded sound. Whoever ends an audio backend calls this first, so that no
    // sound outlives the backend that loaded it.
    static void release();
};

}  // namespace sproutfall::util
