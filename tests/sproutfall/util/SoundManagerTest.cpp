// The sound manager against a recording audio backend: once per reset, the variant families,
// the switches, the kept channels, the music and its pause; and every kind's sound embedded.
#include <gtest/gtest.h>

#include "fakes/FakeRuntime.h"
#include "sproutfall/clipweave/EmbeddedItems.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/util/EmbeddedSounds.h"
#include "sproutfall/util/Explosion01_03SubKind.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"
#include "sproutfall/util/Splash01_03SubKind.h"

namespace {

using lattix::util::EnumValue;
using sproutfall::util::SeKind;
using sproutfall::util::SoundManager;
using Names = std::vector<std::string>;

// Sends requests to a SoundManager and judges it mainly by what the recording backend noted: the
// names, volumes and repeat counts of the plays, and the names of the stops, in order. The fixture
// installs a fake runtime and a save record with effects and music switched on. The manager finds
// that record through its static globalStatus, so a test can change the switches after SetUp and
// later requests follow them. The last test uses no manager and compares the table of sound kinds
// with the embedded sounds.
EnumValue kind(SeKind::Index i) { return SeKind::of(i); }

struct SoundFixture : ::testing::Test {
    fakes::FakeRuntime runtime;
    std::shared_ptr<sproutfall::context::GlobalStatus> status = std::make_shared<sproutfall::context::GlobalStatus>();
    std::shared_ptr<sproutfall::save::SaveDataVersion3> save = std::make_shared<sproutfall::save::SaveDataVersion3>();

    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        save->seOn = true;
        save->bgmOn = true;
        status->saveData = save;
        SoundManager::globalStatus = status;
    }
    // globalStatus and the sound cache outlive a test, so both are emptied here. The sounds are
    // released while the runtime whose backend they were loaded for is still installed.
    void TearDown() override {
        SoundManager::globalStatus = nullptr;
        sproutfall::util::EmbeddedSounds::release();
        sproutfall::util::PlatformContext::install(nullptr);
    }
    // This is the live record, not a copy. A further play can move its elements, so the tests
    // index it afresh instead of keeping a reference to one play.
    const std::vector<fakes::RecordingAudioBackend::Play>& plays() { return runtime.recordedAudio().plays; }
    Names played() {
        Names out;
        for (const auto& p : plays()) out.push_back(p.name);
        return out;
    }
    Names stopped() { return runtime.recordedAudio().stops; }
};

TEST_F(SoundFixture, AKindPlaysOncePerResetAndNoneNever) {
    SoundManager sound;
    sound.seRequest(kind(SeKind::Button01));
    sound.seRequest(kind(SeKind::Button01));
    sound.seRequest(kind(SeKind::SysCance));
    sound.seRequest(kind(SeKind::None));
    // The second Button01 is dropped as a repeat, and None adds no play at all.
    EXPECT_EQ(played(), (Names{"Button01Se", "SysCancelSe"}));
    sound.reset();
    sound.seRequest(kind(SeKind::Button01));
    EXPECT_EQ(played(), (Names{"Button01Se", "SysCancelSe", "Button01Se"}));
    EXPECT_EQ(plays().back().volume, 1.0);
    EXPECT_EQ(plays().back().times, 1);
    // Each instance keeps its own list.
    SoundManager other;
    other.seRequest(kind(SeKind::Button01));
    EXPECT_EQ(played().size(), 4u);
}

TEST_F(SoundFixture, FamiliesTakeTheirVariantsInTurnAcrossResets) {
    SoundManager sound;
    // The four requests take variants 1, 2, 3 and 1 again. The last was already played since the
    // reset, so it is dropped, but the turn still passes to variant 2.
    for (int i = 0; i < 4; ++i) sound.seRequest(kind(SeKind::Explosion01_03));
    EXPECT_EQ(played(), (Names{"Explosion01Se", "Explosion02Se", "Explosion03Se"}));
    sound.reset();
    // The dropped fourth request moved the rotation on; a splash does not move it.
    sound.seRequest(kind(SeKind::Splash01_03));
    sound.seRequest(kind(SeKind::Explosion01_03));
    // Splash03 is asked for, but the splash family has played only its first variant, so its own
    // rotation gives Splash02.
    sound.seRequest(
        SeKind::splash01_03(sproutfall::util::Splash01_03SubKind::of(sproutfall::util::Splash01_03SubKind::Splash03)));
    EXPECT_EQ(played(),
              (Names{"Explosion01Se", "Explosion02Se", "Explosion03Se", "Splash01Se", "Explosion02Se", "Splash02Se"}))
        << "the caller's variant is ignored";
}

TEST_F(SoundFixture, SwitchedOffEffectsStillCountAndPlayAtVolumeZero) {
    save->seOn = false;
    SoundManager sound;
    // Switched off, the requests go through the same bookkeeping: the fourth explosion and the
    // second Hit01 are dropped just as they would be with sound on.
    for (int i = 0; i < 4; ++i) sound.seRequest(kind(SeKind::Explosion01_03));
    sound.seRequest(kind(SeKind::Hit01));
    sound.seRequest(kind(SeKind::Hit01));
    EXPECT_EQ(played(), (Names{"Explosion01Se", "Explosion02Se", "Explosion03Se", "Hit01Se"}));
    for (const auto& p : plays()) EXPECT_EQ(p.volume, 0.0) << p.name;
}

TEST_F(SoundFixture, WithoutASaveRecordSoundsPlaySilently) {
    SoundManager::globalStatus = nullptr;
    SoundManager sound;
    sound.seRequest(kind(SeKind::Button01));
    sound.bgmRequest(kind(SeKind::BgmMenu));
    // The save record can be missing in two ways: no status at all, as above, or a status whose
    // saveData was not set, as here.
    SoundManager::globalStatus = std::make_shared<sproutfall::context::GlobalStatus>();
    sound.seRequest(kind(SeKind::Button02));
    ASSERT_EQ(played(), (Names{"Button01Se", "MenuBgm", "Button02Se"}));
    for (const auto& p : plays()) {
        EXPECT_EQ(p.volume, 0.0);
        // The music too is played once here instead of looping.
        EXPECT_EQ(p.times, 1);
    }
}

TEST_F(SoundFixture, LineOfFireAndEndCardKeepTheirChannelToBeStopped) {
    SoundManager sound;
    sound.seStop(kind(SeKind::LineOfFire01));  // nothing played yet
    EXPECT_TRUE(stopped().empty());
    sound.seRequest(kind(SeKind::LineOfFire01));
    sound.seRequest(kind(SeKind::EndCard));
    sound.seStop(kind(SeKind::LineOfFire01));
    EXPECT_EQ(stopped(), (Names{"LineOfFire01Se"}));
    // A channel that ended and went to another sound is not stopped through the old handle.
    sound.seRequest(kind(SeKind::Rifle01));  // on the line of fire's freed channel
    // Play 1 is the end card. Rifle01 has already filled the channel freed by the line of fire, so
    // the end card's channel is the one Button01 gets next.
    runtime.recordedAudio().finish(plays()[1].channel);
    sound.seRequest(kind(SeKind::Button01));
    // Makes sure the channel really was reused; otherwise the stop below would prove nothing about
    // old handles.
    ASSERT_EQ(plays()[3].channel.channel, plays()[1].channel.channel);
    sound.seStop(kind(SeKind::EndCard));
    sound.seStop(kind(SeKind::Button01));  // not a kept kind
    EXPECT_EQ(stopped(), (Names{"LineOfFire01Se"}));
}

TEST_F(SoundFixture, MusicLoopsAndGoesOnUntilAnotherTrackOrOptionsRestartIt) {
    SoundManager sound;
    sound.bgmRequest(kind(SeKind::BgmMenu));
    // The track already playing is asked for again and simply goes on, with no stop and no second
    // play.
    sound.bgmRequest(kind(SeKind::BgmMenu));
    ASSERT_EQ(played(), (Names{"MenuBgm"}));
    EXPECT_EQ(plays()[0].volume, 1.0);
    EXPECT_EQ(plays()[0].times, 99999);

    // Setting the options' track makes the next request restart it even though it is the same one:
    // the old play is stopped and a new one begins.
    sound.setOptionBgm(kind(SeKind::BgmMenu));
    sound.bgmRequest(sound.getOptionBgm());
    EXPECT_EQ(played(), (Names{"MenuBgm", "MenuBgm"}));
    EXPECT_EQ(stopped(), (Names{"MenuBgm"}));

    sound.bgmRequest(kind(SeKind::BgmBoss));
    EXPECT_EQ(played().back(), "BossBgm");
    EXPECT_EQ(stopped(), (Names{"MenuBgm", "MenuBgm"}));
    // None as music stops the current track and starts nothing, so the number of plays stays at 3.
    sound.bgmRequest(kind(SeKind::None));
    EXPECT_EQ(stopped().back(), "BossBgm");
    EXPECT_EQ(sound.bgmReproduced(), kind(SeKind::None));
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(SoundFixture, MusicSwitchedOffPlaysOnceSilentlyUntilTheOptionsTurnItOn) {
    save->bgmOn = false;
    SoundManager sound;
    sound.bgmRequest(kind(SeKind::BgmBattle));
    ASSERT_EQ(played(), (Names{"BattleBgm"}));
    EXPECT_EQ(plays()[0].volume, 0.0);
    EXPECT_EQ(plays()[0].times, 1);
    // The silent track still counts as the current one. Turning the switch on does not make it
    // heard by itself; below, the restart through the options does that.
    EXPECT_EQ(sound.bgmReproduced(), kind(SeKind::BgmBattle));

    save->bgmOn = true;
    sound.setOptionBgm(kind(SeKind::BgmBattle));
    sound.bgmRequest(sound.getOptionBgm());
    ASSERT_EQ(played(), (Names{"BattleBgm", "BattleBgm"}));
    EXPECT_EQ(plays()[1].volume, 1.0);
    EXPECT_EQ(plays()[1].times, 99999);
}

TEST_F(SoundFixture, StoppingTheMusicLetsEffectsOfThePeriodPlayAgain) {
    SoundManager sound;
    sound.seRequest(kind(SeKind::Button01));
    // No reset() comes between the two requests, so it is bgmStop() that clears the list of
    // effects already played.
    sound.bgmStop();
    sound.seRequest(kind(SeKind::Button01));
    EXPECT_EQ(played(), (Names{"Button01Se", "Button01Se"}));
}

TEST_F(SoundFixture, PausedMusicIsHeldAndTheLastTrackAskedForComesBack) {
    SoundManager sound;
    sound.pauseBgm();
    sound.resumeBgm();
    EXPECT_TRUE(played().empty()) << "nothing was playing, nothing comes back";

    sound.bgmRequest(kind(SeKind::BgmMenu));
    sound.pauseBgm();
    EXPECT_TRUE(sound.stoppedByDeactivate());
    EXPECT_EQ(stopped(), (Names{"MenuBgm"}));
    // While paused, a request starts nothing and only replaces the track that is held, so resuming
    // brings BattleBgm and not MenuBgm.
    sound.bgmRequest(kind(SeKind::BgmBattle));  // a scene changed while in the background
    EXPECT_EQ(played(), (Names{"MenuBgm"}));
    // Going to the background again before the first tap keeps what is held.
    sound.pauseBgm();
    // Had the second pause stored the present silence over the held track, nothing would come back
    // here.
    sound.resumeBgm();
    EXPECT_FALSE(sound.stoppedByDeactivate());
    EXPECT_EQ(played(), (Names{"MenuBgm", "BattleBgm"}));
}

TEST_F(SoundFixture, MisusesFailWithTheirMessages) {
    SoundManager sound;
    try {
        // A music kind is not accepted as an effect. FAIL() is reached only if nothing was thrown,
        // and it ends the test at once.
        sound.seRequest(kind(SeKind::BgmBattle));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "未設定 BgmBattle");
    }
    try {
        // Only kinds with variants have a number to give: the splash family answers 3, while
        // Button01 throws with its name in the message.
        SoundManager::getSubKindNum(kind(SeKind::Button01));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "この種類の音は、１種類しか無いためこの関数が呼び出されることはありません Button01");
    }
    EXPECT_EQ(SoundManager::getSubKindNum(kind(SeKind::Splash01_03)), 3);
    // A variant is a value of another enum than SeKind, so it cannot be requested directly; the
    // next check refuses a splash variant inside an explosion kind.
    EXPECT_THROW(
        sound.seRequest(sproutfall::util::Explosion01_03SubKind::of(sproutfall::util::Explosion01_03SubKind::Any)),
        std::invalid_argument);
    EXPECT_THROW(
        SeKind::explosion01_03(sproutfall::util::Splash01_03SubKind::of(sproutfall::util::Splash01_03SubKind::Any)),
        std::invalid_argument);
    // The refused requests must not have reached the backend.
    EXPECT_TRUE(played().empty());
}

TEST(SeKind, EveryKindNamesAnEmbeddedSound) {
    using sproutfall::util::Explosion01_03SubKind;
    using sproutfall::util::Splash01_03SubKind;
    ASSERT_EQ(SeKind::type().size(), 39u);
    // Pins one name to its place in the table, so a reordering that keeps the count at 39 can
    // still be noticed.
    EXPECT_EQ(SeKind::type().entry(33).name, "SysCance");
    std::set<std::string> sounds;
    for (int i = 0; i < 39; ++i) {
        if (i == SeKind::Explosion01_03) {
            // The variants run from 1 to 3. Any is left out because it has no sound of its own, as
            // the last check shows.
            for (int v = 1; v <= 3; ++v)
                sounds.insert(SeKind::soundOf(SeKind::explosion01_03(Explosion01_03SubKind::type().value(v))));
        } else if (i == SeKind::Splash01_03) {
            for (int v = 1; v <= 3; ++v)
                sounds.insert(SeKind::soundOf(SeKind::splash01_03(Splash01_03SubKind::type().value(v))));
        } else if (i != SeKind::None) {
            sounds.insert(SeKind::soundOf(SeKind::of(SeKind::Index(i))));
        }
    }
    // Of the 39 kinds, None has no sound and the two families give three each: 36 + 3 + 3 = 42.
    // The set merges equal names, so two kinds sharing a sound would make the count fall short.
    EXPECT_EQ(sounds.size(), 42u);
    for (const auto& s : sounds) EXPECT_TRUE(sproutfall::clipweave::EmbeddedItems::find("sound." + s)) << s;
    EXPECT_EQ(SeKind::soundOf(SeKind::of(SeKind::Explosion01_03)), "") << "Any is never played";
}

}  // namespace
