// The loudest moments of play, mixed from the embedded sounds the way the game's mixer mixes
// them: every sound is played at full volume and the mixer sums the playing sounds and clips the
// sum, so the authored levels alone must keep the sum below full scale. The plays and their
// frames come from real battles on the recording audio backend: the recorded replays (chains of
// blasts over the music, the screen-clearing blast and the clear that follows) and stages left
// alone until they are lost (the start banner over the music, the village blast, the defeat).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fakes/BattleFixture.h"
#include "fakes/RecordingAudioBackend.h"
#include "fakes/StageReplay.h"
#include "platform/sound/MixerAudioBackend.h"
#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/EmbeddedSounds.h"

namespace {

using Play = fakes::RecordingAudioBackend::Play;
using Stage = sproutfall::scene::stageSelect::SelectStage;

constexpr int32_t kFullScale = 32767;
// The game's mixer starts a sound at its next buffer, up to 1024 samples after the frame that
// asked for it, which can line peaks up a little differently from the mix here; the sum keeps
// this much of full scale in hand for that.
constexpr double kMostOfFullScale = 0.9;

// The embedded sounds as the mixer holds them: loaded through SDL_mixer on SDL's dummy device, so
// each is converted to the device's rate and channels exactly as in play.
class MixerSounds {
public:
    MixerSounds() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        backend_ = std::make_unique<platform::sound::MixerAudioBackend>();
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (format != AUDIO_S16SYS) throw std::runtime_error("the mixer does not mix 16-bit samples");
    }
    ~MixerSounds() {
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
        backend_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerSounds(const MixerSounds&) = delete;
    MixerSounds& operator=(const MixerSounds&) = delete;

    // The sound's samples, the device's channels interleaved.
    std::span<const int16_t> samples(const std::string& name) {
        auto it = chunks_.find(name);
        if (it == chunks_.end()) {
            auto bytes = sproutfall::clipweave::EmbeddedItems::find("sound." + name);
            if (!bytes) throw std::runtime_error("the sound " + name + " is not embedded");
            Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
            if (!chunk) throw std::runtime_error("the sound " + name + " does not load: " + Mix_GetError());
            it = chunks_.emplace(name, chunk).first;
        }
        return {reinterpret_cast<const int16_t*>(it->second->abuf), it->second->alen / sizeof(int16_t)};
    }

    int rate = 0;
    int channels = 0;

private:
    std::unique_ptr<platform::sound::MixerAudioBackend> backend_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

MixerSounds& mixerSounds() {
    static MixerSounds sounds;
    return sounds;
}

struct Peak {
    int32_t level = 0;
    double seconds = 0;
    std::string playing;  // the sounds heard at the peak, with the frame each started on
};

// Sums every audible play from its start frame, looping as often as it was asked to, until it
// ends or is stopped; gives the largest magnitude of the sum and what made it.
Peak loudest(const std::vector<Play>& plays, double framesPerSecond) {
    MixerSounds& sounds = mixerSounds();
    const int64_t origin = plays.empty() ? 0 : plays.front().startedAt;
    const auto offset = [&](int64_t frame) {
        return size_t(double(frame - origin) * sounds.rate / framesPerSecond) * size_t(sounds.channels);
    };
    // Up to a few seconds past the last start: long enough for every effect to end.
    size_t length = 0;
    for (const Play& p : plays) length = std::max(length, offset(p.startedAt));
    length += size_t(sounds.rate * 4 * sounds.channels);
    std::vector<int32_t> sum(length, 0);
    std::vector<std::pair<size_t, size_t>> spans(plays.size());
    for (size_t k = 0; k < plays.size(); ++k) {
        const Play& p = plays[k];
        if (p.volume <= 0) continue;
        const auto data = sounds.samples(p.name);
        const size_t from = offset(p.startedAt);
        size_t to = std::min(length, from + data.size() * size_t(std::max(1, p.times)));
        if (p.stoppedAt) to = std::min(to, offset(*p.stoppedAt));
        for (size_t i = from; i < to; ++i) sum[i] += data[(i - from) % data.size()];
        spans[k] = {from, to};
    }
    Peak peak;
    size_t at = 0;
    for (size_t i = 0; i < sum.size(); ++i)
        if (std::abs(sum[i]) > peak.level) {
            peak.level = std::abs(sum[i]);
            at = i;
        }
    peak.seconds = double(at / size_t(sounds.channels)) / sounds.rate;
    for (size_t k = 0; k < plays.size(); ++k)
        if (spans[k].first <= at && at < spans[k].second)
            peak.playing += " " + plays[k].name + "@" + std::to_string(plays[k].startedAt);
    return peak;
}

void expectHeadroom(const Peak& peak, const std::string& moment) {
    EXPECT_LT(peak.level, kMostOfFullScale * kFullScale)
        << moment << ": the mix reaches " << peak.level << " of " << kFullScale << " at " << peak.seconds << " s, with"
        << peak.playing;
    ::testing::Test::RecordProperty(moment + " peak", peak.level);
}

// Every sound is played at full volume, so its authored peak is its loudness in the mix: one that
// peaks below a tenth of the loudest is lost under the others.
TEST(SoundLevels, NoSoundPeaksBelowATenthOfTheLoudest) {
    std::map<std::string, int32_t> peaks;
    for (const auto& item : sproutfall::clipweave::EmbeddedItems::all()) {
        const std::string name = item.name;
        if (!name.starts_with("sound.")) continue;
        int32_t peak = 0;
        for (const int16_t v : mixerSounds().samples(name.substr(6))) peak = std::max(peak, std::abs(int32_t(v)));
        peaks[name.substr(6)] = peak;
    }
    ASSERT_EQ(peaks.size(), 42u);
    const auto loudest =
        std::max_element(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [name, peak] : peaks)
        EXPECT_GE(peak * 10, loudest->second)
            << name << " peaks at " << peak << ", " << loudest->first << " at " << loudest->second;
}

std::vector<std::string> recordings() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SPROUTFALL_TEST_DATA "/replays"))
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RecordedBattleMix : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { sproutfall::util::EmbeddedSounds::release(); }
};

// The whole battle and the result screen after it: the start banner's cues over the music, every
// shot, splash and chain of blasts, and for a clear the screen-clearing blast and the clear's
// logo and count.
TEST_P(RecordedBattleMix, StaysBelowFullScale) {
    const auto recording = fakes::StageReplay::read(SPROUTFALL_TEST_DATA "/replays/" + GetParam() + ".replay");
    fakes::StageReplay game;
    game.replay(recording);
    ASSERT_FALSE(game.stopped());
    for (int i = 0; i < 300; ++i) game.runtime.frame();
    ASSERT_FALSE(game.stopped());
    const auto& plays = game.runtime.recordedAudio().plays;
    ASSERT_FALSE(plays.empty());
    expectHeadroom(loudest(plays, game.runtime.frameRate()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Recorded, RecordedBattleMix, ::testing::ValuesIn(recordings()),
                         [](const auto& param) { return param.param; });

class UntouchedBattleMix : public fakes::BattleFixture, public ::testing::WithParamInterface<Stage::Index> {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr);
    }
    void TearDown() override {
        sproutfall::util::EmbeddedSounds::release();
        BattleFixture::TearDown();
    }
};

// A battle left alone from its start: the start banner's cues over the battle music, before the
// boss music on a boss stage and over it on an endless one; then the walkers come down, a bomb
// lands on the village, which blows up, and the defeat screen follows.
TEST_P(UntouchedBattleMix, TheStartBannerAndTheVillageBlastStayBelowFullScale) {
    auto scene = startBattle(GetParam());
    int32_t frame = 0;
    for (; frame < 6000 && !scene->gameOver->isGameEnd(); ++frame) runtime.frame();
    ASSERT_EQ(scene->gameOver->gameOverKind, sproutfall::scene::battle::system::GameOverKind::GameOver)
        << "no defeat after " << frame << " frames";
    frames(300);
    const auto& plays = runtime.recordedAudio().plays;
    const auto played = [&](const std::string& name) {
        return std::any_of(plays.begin(), plays.end(), [&](const Play& p) { return p.name == name; });
    };
    EXPECT_TRUE(played("FishFishSmallSe")) << "the start banner did not play out";
    EXPECT_TRUE(played("ExplosionLooseSe")) << "no village blast";
    expectHeadroom(loudest(plays, runtime.frameRate()), Stage::of(GetParam()).name());
}

INSTANTIATE_TEST_SUITE_P(Stages, UntouchedBattleMix,
                         ::testing::Values(Stage::Stage1Scene, Stage::Stage10Scene, Stage::StageEndless),
                         [](const auto& param) { return Stage::of(param.param).name(); });

}  // namespace
