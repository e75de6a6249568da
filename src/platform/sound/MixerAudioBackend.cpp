/*
 * Plays WAV sounds through SDL2_mixer channels. A sound loaded from memory becomes a mixer chunk;
 * play picks an idle channel, starts the chunk there and returns the channel with a fresh play
 * number. The backend keeps that number for the channel, and stop and isPlaying act only while
 * handle and channel agree on it. The backend and its sounds share one flag telling whether the
 * device is open, so a sound may outlive the backend.
 */
#include "platform/sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::sound {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

class MixerSound : public Sound {
public:
    MixerSound(std::string name, Mix_Chunk* chunk_, std::shared_ptr<bool> open)
        : Sound(std::move(name)), chunk(chunk_), open_(std::move(open)) {}
    ~MixerSound() override {
        // After the device closed the mixer is gone; freeing then is not allowed.
        if (*open_) Mix_FreeChunk(chunk);
    }
    Mix_Chunk* chunk;

private:
    std::shared_ptr<bool> open_;
};

}  // namespace

MixerAudioBackend::MixerAudioBackend() : open_(std::make_shared<bool>(false)) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        throw std::runtime_error(std::string("no audio device: ") + Mix_GetError());
    *open_ = true;
    Mix_AllocateChannels(kFirstChannels);
    plays_.assign(kFirstChannels, 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    // Sounds still held elsewhere must not be freed after this.
    *open_ = false;
    Mix_CloseAudio();
}

std::shared_ptr<Sound> MixerAudioBackend::loadWav(std::span<const uint8_t> bytes, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands rw to the mixer, which closes it whether or not the load succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) throw std::runtime_error("the sound " + name + " is not a readable WAV: " + Mix_GetError());
    return std::make_shared<MixerSound>(name, chunk, open_);
}

// Takes the lowest idle channel, or doubles the channels up to the cap: 32, 64, 128, 256. The old
// size is the index of the first added channel, so growing from 32 returns 32. With all 256 busy
// it returns -1.
int MixerAudioBackend::freeChannel() {
    for (int c = 0; c < int(plays_.size()); ++c)
        if (!Mix_Playing(c)) return c;
    if (int(plays_.size()) >= kMostChannels) return -1;
    const int more = std::min(kMostChannels, int(plays_.size()) * 2);
    const int first = int(plays_.size());
    Mix_AllocateChannels(more);
    plays_.resize(size_t(more), 0);
    return first;
}

SoundChannel MixerAudioBackend::play(const Sound& sound, double volume, int times) {
    const auto* s = dynamic_cast<const MixerSound*>(&sound);
    if (!s) throw std::invalid_argument("the sound " + sound.name() + " was not loaded by this backend");
    const int channel = freeChannel();
    if (channel < 0) return {};  // every channel busy: the sound is dropped
    // The volume is set before the channel starts, so no sample plays at another volume.
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // The mixer counts repeats after the first play, so 3 times gives 2 loops. Zero or less
    // becomes one play, since a loop count of -1 would repeat forever.
    const int loops = std::max(1, times) - 1;
    if (Mix_PlayChannel(channel, s->chunk, loops) < 0) return {};
    const uint64_t play = nextPlay_++;
    plays_[size_t(channel)] = play;
    return {channel, play};
}

bool MixerAudioBackend::isPlaying(const SoundChannel& ch) const {
    if (!ch.valid() || ch.channel < 0 || ch.channel >= int(plays_.size())) return false;
    // The number stays in plays_ after the sound ends, so the mixer is asked as well.
    return plays_[size_t(ch.channel)] == ch.play && Mix_Playing(ch.channel);
}

void MixerAudioBackend::stop(const SoundChannel& ch) {
    if (isPlaying(ch)) Mix_HaltChannel(ch.channel);
}

}  // namespace platform::sound
