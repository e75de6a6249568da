// Sound through SDL2_mixer on SDL's dummy audio device: WAV from memory, plays at volume 0 that
// still count, and handles that never stop another sound on a reused channel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/sound/MixerAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"

using namespace platform::sound;

namespace {

// A mono 16-bit WAV of a tone.
std::vector<uint8_t> wav(int millis) {
    // The product is worked in int before the division: 40 ms gives 22050 * 40 / 1000 = 882
    // samples.
    const int rate = 22050, samples = rate * millis / 1000;
    std::vector<uint8_t> out(44 + size_t(samples) * 2);
    // memcpy writes a field at any offset without an aligned pointer. The bytes go out in the
    // machine's own order, so the header is right on a little-endian host, as WAV fields are
    // little-endian.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4);
    // The RIFF size leaves out its own eight bytes of tag and size. For 40 ms the file is 44 +
    // 1764 = 1808 bytes and this field is 1800.
    put32(4, uint32_t(out.size() - 8));
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&out[36], "data", 4);
    put32(40, uint32_t(samples * 2));
    // The cast goes through int16_t first because a negative double has no defined conversion to
    // an unsigned type.
    for (int i = 0; i < samples; ++i) put16(44 + size_t(i) * 2, uint16_t(int16_t(8000 * std::sin(i * 0.1))));
    return out;
}

// Polls every 5 ms. The last call after the deadline counts a condition that came true during the
// final sleep.
bool waitUntil(const std::function<bool()>& done, int millis) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

struct MixerFixture : ::testing::Test {
    void SetUp() override {
        // SDL reads the driver hint when the audio subsystem starts, so it has to be set before
        // the next line.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        backend = std::make_unique<MixerAudioBackend>();
    }
    void TearDown() override {
        // The backend goes first, so that its destructor still finds SDL's audio running. If SetUp
        // failed early the pointer is null and reset does nothing.
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<MixerAudioBackend> backend;
};

}  // namespace

TEST_F(MixerFixture, AStaleHandleNeverStopsTheNewerSoundOnItsChannel) {
    auto shortSound = backend->loadWav(wav(40), "Button01Se");
    auto longSound = backend->loadWav(wav(3000), "BattleBgm");
    const SoundChannel first = backend->play(*shortSound, 1, 1);
    ASSERT_TRUE(first.valid());
    ASSERT_TRUE(waitUntil([&] { return !backend->isPlaying(first); }, 3000)) << "the short sound never ended";

    const SoundChannel second = backend->play(*longSound, 1, 1);
    // The rest of the test only means something if both handles carry the same channel number: a
    // stop that looked at the number alone would end the second sound.
    ASSERT_EQ(second.channel, first.channel) << "the freed channel is taken again";
    backend->stop(first);
    EXPECT_TRUE(backend->isPlaying(second));
    backend->stop(second);
    EXPECT_FALSE(backend->isPlaying(second));
}

TEST_F(MixerFixture, PlaysAtVolumeZeroStillPlayAndRepeatedPlaysLastLonger) {
    auto sound = backend->loadWav(wav(300), "LineOfFire01Se");
    const SoundChannel silent = backend->play(*sound, 0, 1);
    // Ten plays of 300 ms last about 3 seconds, long enough to be heard on after the single silent
    // play has ended.
    const SoundChannel repeated = backend->play(*sound, 0.5, 10);
    EXPECT_NE(silent.channel, repeated.channel);
    EXPECT_TRUE(backend->isPlaying(silent));
    ASSERT_TRUE(waitUntil([&] { return !backend->isPlaying(silent); }, 3000));
    EXPECT_TRUE(backend->isPlaying(repeated));  // ten times 300 ms goes on after one has ended
    backend->stop(repeated);
    EXPECT_FALSE(backend->isPlaying(repeated));
}

TEST_F(MixerFixture, ChannelsAreAddedWhenAllAreBusy) {
    auto sound = backend->loadWav(wav(2000), "Explosion01Se");
    std::vector<SoundChannel> plays;
    // Each sound lasts 2 seconds, so the early ones are still busy when the last is started and no
    // channel comes free for reuse.
    for (int i = 0; i < 40; ++i) plays.push_back(backend->play(*sound, 0, 1));
    EXPECT_GE(backend->channelCount(), 40);
    for (const auto& p : plays) EXPECT_TRUE(backend->isPlaying(p));
}

TEST(AudioBackends, BrokenWavsAndSoundsOfAnotherBackendAreRefused) {
    SilentAudioBackend silent;
    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'};
    EXPECT_THROW(silent.loadWav(junk, "Hit01Se"), std::runtime_error);
    // This sound is kept for the mixer below, which must refuse it because another backend made
    // it.
    auto sound = silent.loadWav(wav(10), "Hit01Se");
    EXPECT_FALSE(silent.audible());
    EXPECT_TRUE(silent.play(*sound, 1, 1).valid());

    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    {
        // The inner block ends the mixer's life before the audio subsystem is shut down.
        MixerAudioBackend mixer;
        EXPECT_THROW(mixer.loadWav(junk, "Hit01Se"), std::runtime_error);
        // Wrong ownership is an invalid_argument, while unreadable data is a runtime_error.
        EXPECT_THROW(mixer.play(*sound, 1, 1), std::invalid_argument);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
