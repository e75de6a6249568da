// The embedded sounds through SDL2_mixer on SDL's dummy audio device: every one reads as a WAV,
// and the sound manager's plays really start and stop.
#include <gtest/gtest.h>

#include <SDL.h>

#include "fakes/FakeRuntime.h"
#include "platform/sound/MixerAudioBackend.h"
#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/util/EmbeddedSounds.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace {

// A test runtime whose sound is the real mixer.
struct MixerRuntime : fakes::FakeRuntime {
    MixerRuntime() {
        // SDL reads the hint when the audio subsystem starts, so it is set first. The dummy driver
        // lets the test run on machines without a sound device.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        mixer = std::make_unique<platform::sound::MixerAudioBackend>();
    }
    // Takes things down in the reverse order of their making: the loaded sounds go while the mixer
    // is still open, then the mixer, then SDL's audio.
    ~MixerRuntime() override {
        sproutfall::util::EmbeddedSounds::release();
        mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Hands the real mixer to code that asks the installed runtime for its audio, as the sound
    // manager's plays do here.
    platform::sound::AudioBackend& audio() override { return *mixer; }
    std::unique_ptr<platform::sound::MixerAudioBackend> mixer;
};

TEST(EmbeddedSoundsMixer, EverySoundLoadsAndTheManagersPlaysRunOnTheMixer) {
    MixerRuntime runtime;
    sproutfall::util::PlatformContext::install(&runtime);
    using sproutfall::util::SeKind;
    int sounds = 0;
    for (const auto& item : sproutfall::clipweave::EmbeddedItems::all()) {
        const std::string name = item.name;
        // Embedded clips and pictures are in the same list under other prefixes. The six
        // characters cut off below are "sound.", so "sound.MenuBgm" is loaded as "MenuBgm".
        if (name.rfind("sound.", 0) != 0) continue;
        ++sounds;
        EXPECT_NO_THROW(sproutfall::util::EmbeddedSounds::get(*runtime.mixer, name.substr(6))) << name;
    }
    EXPECT_EQ(sounds, 42);

    sproutfall::util::SoundManager sound;
    const auto effect = sound.sePlay("Button01Se");
    const auto music = sound.bgmPlay("MenuBgm");
    EXPECT_TRUE(runtime.mixer->isPlaying(effect));
    EXPECT_TRUE(runtime.mixer->isPlaying(music));
    // Stopping through the backend shows that the handle the manager returned names the mixer's
    // own channel.
    runtime.mixer->stop(music);
    EXPECT_FALSE(runtime.mixer->isPlaying(music));

    // Nothing is asserted from here on; the requests and stops have to run through on the real
    // mixer without throwing.
    sound.bgmRequest(SeKind::of(SeKind::BgmBattle));
    sound.seRequest(SeKind::of(SeKind::LineOfFire01));
    sound.bgmStop();
    sound.seStop(SeKind::of(SeKind::LineOfFire01));
    sproutfall::util::PlatformContext::install(nullptr);
}

}  // namespace
