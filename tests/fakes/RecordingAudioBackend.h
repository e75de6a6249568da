#pragma once
// An audio backend that keeps a list of what was loaded, played and stopped, and hands out
// channels the way a mixer does: the lowest free channel, reused once its play is stopped. Each
// play and stop carries the frame it came on, so that a test can lay the sounds out in time.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sound/AudioBackend.h"

namespace fakes {

class RecordingAudioBackend : public platform::sound::AudioBackend {
public:
    struct Play {
        std::string name;
        double volume;
        int times;
        platform::sound::SoundChannel channel;
        bool stopped = false;
        int64_t startedAt = 0;
        std::optional<int64_t> stoppedAt;  // stopped or ended by itself on that frame
    };

    std::shared_ptr<platform::sound::Sound> loadWav(std::span<const uint8_t>, const std::string& name) override {
        loaded.push_back(name);
        return std::make_shared<FakeSound>(name);
    }
    platform::sound::SoundChannel play(const platform::sound::Sound& sound, double volume, int times) override {
        // Unrecorded, a play ends at once and its channel is free again.
        if (!recording) return {0, nextPlay_++};
        int channel = 0;
        while (busy(channel)) ++channel;
        platform::sound::SoundChannel c{channel, nextPlay_++};
        plays.push_back({sound.name(), volume, times, c, false, frame, std::nullopt});
        return c;
    }
    void stop(const platform::sound::SoundChannel& c) override {
        for (auto& p : plays)
            if (p.channel == c && !p.stopped) {
                p.stopped = true;
                p.stoppedAt = frame;
                stops.push_back(p.name);
            }
    }
    bool isPlaying(const platform::sound::SoundChannel& c) const override {
        for (const auto& p : plays)
            if (p.channel == c) return !p.stopped;
        return false;
    }
    bool audible() const override { return true; }
    // Lets a play end by itself, freeing its channel.
    void finish(const platform::sound::SoundChannel& c) {
        for (auto& p : plays)
            if (p.channel == c && !p.stopped) {
                p.stopped = true;
                p.stoppedAt = frame;
            }
    }

    // Off, plays are not kept, so that a long run neither allocates for them nor slows down
    // looking through them.
    bool recording = true;
    std::vector<std::string> loaded;
    std::vector<Play> plays;
    std::vector<std::string> stops;
    // The frames run so far; the fake runtime keeps it.
    int64_t frame = 0;

private:
    struct FakeSound : platform::sound::Sound {
        explicit FakeSound(std::string n) : platform::sound::Sound(std::move(n)) {}
    };
    bool busy(int channel) const {
        for (const auto& p : plays)
            if (p.channel.channel == channel && !p.stopped) return true;
        return false;
    }
    uint64_t nextPlay_ = 1;
};

}  // namespace fakes
