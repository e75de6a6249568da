#pragma once
// The player of sound effects and music that every part of the game asks to play by kind. Each
// kind (of a family: each variant) plays at most once between two resets; the two families of
// three sounds take their variants in turn; one music track loops, and it is held while the
// application is in the background. A sound that the save's switches turn off still plays, at
// volume 0. Every instance has its own request list, counters and music state; all of them read
// the switches from the one shared status.
#include <cstdint>
#include <memory>
#include <vector>

#include "lattix/util/EnumMap.h"
#include "lattix/util/EnumType.h"
#include "lattix/util/Object.h"
#include "platform/sound/SoundChannel.h"

namespace sproutfall::context {
class GlobalStatus;
}

namespace sproutfall::util {

class SoundManager : public lattix::util::Object {
public:
    using EnumValue = lattix::util::EnumValue;
    using SoundChannel = platform::sound::SoundChannel;

    // Shared by every instance: the save record in it holds the switches seOn and bgmOn. While
    // there is no save record, sounds play at volume 0.
    static std::shared_ptr<context::GlobalStatus> globalStatus;

    // Sounds go to the audio backend of the installed runtime, reached when a sound plays.
    SoundManager();

    // The music that the options screen starts when music is switched on there.
    void setOptionBgm(const EnumValue& kind);
    // Stops the kept channel of a kind (LineOfFire01, EndCard, the music kinds), if any.
    void seStop(const EnumValue& kind);
    // Asks for a sound effect; a music kind fails with "未設定 " and its name.
    void seRequest(const EnumValue& kind);
    // Plays an embedded effect once, at full volume or, with effects off, at volume 0.
    SoundChannel sePlay(const std::string& sound);
    // The variant of index (counter mod count) + 1 of a family's variant enumeration.
    static EnumValue roundrobinSePlay(const lattix::util::EnumType& variants, int64_t counter, int count);
    // The first tap after the application came back: the held music starts again.
    void resumeBgm();
    // Forgets the kinds requested so far, so that each may play again.
    void reset();
    // The application went to the background: the music stops and is remembered.
    void pauseBgm();
    // A family's kind with its next variant; any other kind as it is.
    EnumValue parseLocaleKind(const EnumValue& kind);
    // Whether the list holds a kind equal to this one (same value, equal parameters).
    static bool isExistEnumValue(const std::vector<EnumValue>& list, const EnumValue& kind);
    // The number of variants of a family (3); other kinds fail.
    static int getSubKindNum(const EnumValue& kind);
    // The options screen's music; marks no music as playing, so that asking for it restarts it.
    EnumValue getOptionBgm();
    void bgmStop();
    // Asks for a music track; the one already playing goes on, any other kind than the three
    // tracks stops the music.
    void bgmRequest(const EnumValue& kind);
    // Plays an embedded track looping, or once at volume 0 with music off.
    SoundChannel bgmPlay(const std::string& track);

    bool stoppedByDeactivate() const { return stoppedByDeactivate_; }
    // The music last asked for; None when none plays.
    const EnumValue& bgmReproduced() const { return bgmReproduced_; }

    std::string toString() const override { return "[object SoundManager]"; }

private:
    static constexpr int BGM_LOOPS = 99999;
    bool seOn() const;
    bool bgmOn() const;
    SoundChannel play(const std::string& sound, bool on, int times);

    std::vector<EnumValue> soundReproduced_;
    lattix::util::EnumMap<SoundChannel> soundChannelMap_;
    EnumValue bgmReproduced_;
    EnumValue pauseBgmSave_;
    EnumValue optionBgm_;
    bool stoppedByDeactivate_ = false;
    int64_t bombExplosionNumber_ = 0;
    int64_t splashNumber_ = 0;
};

}  // namespace sproutfall::util
