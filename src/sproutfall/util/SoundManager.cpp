/*
 * Takes requests by kind, decides whether they may sound, and hands a sound name and a volume to
 * EmbeddedSounds. Effects go through seRequest(), which settles the variant, drops repeats and
 * keeps a channel for two of the effects; music goes through bgmRequest(), which stops the old
 * track first. Both record into soundReproduced_, so a repeated effect is heard again only after
 * reset(), which bgmStop() also calls. Between pauseBgm() and resumeBgm(), music requests are only
 * remembered.
 */
#include "sproutfall/util/SoundManager.h"

#include <stdexcept>

#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/util/EmbeddedSounds.h"
#include "sproutfall/util/Explosion01_03SubKind.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/Splash01_03SubKind.h"

namespace sproutfall::util {

using lattix::util::EnumType;
using lattix::util::EnumValue;
using platform::sound::SoundChannel;

std::shared_ptr<context::GlobalStatus> SoundManager::globalStatus;

namespace {

const EnumValue& checkedKind(const EnumValue& kind) {
    if (&kind.type() != &SeKind::type())
        throw std::invalid_argument("a sound is asked for by SeKind, not by " + kind.typeName() + "." + kind.name());
    return kind;
}

}  // namespace

SoundManager::SoundManager()
    : bgmReproduced_(SeKind::of(SeKind::None)),
      pauseBgmSave_(SeKind::of(SeKind::None)),
      optionBgm_(SeKind::of(SeKind::None)) {
    reset();
}

void SoundManager::setOptionBgm(const EnumValue& kind) { optionBgm_ = checkedKind(kind); }

void SoundManager::seStop(const EnumValue& kind) {
    const SoundChannel* channel = soundChannelMap_.find(kind);
    if (!channel) return;
    try {
        PlatformContext::runtime().audio().stop(*channel);
    } catch (const std::exception&) {
        // A sound that cannot be stopped is left to end by itself.
    }
}

void SoundManager::seRequest(const EnumValue& asked) {
    // The variant is settled before the repeat check, so that the check compares single sounds.
    // From a fresh counter, three explosion requests without a reset play 01, 02 and 03; a fourth
    // is dropped as a repeat of 01, although the counter still moves on.
    const EnumValue kind = parseLocaleKind(checkedKind(asked));
    if (isExistEnumValue(soundReproduced_, kind)) return;
    soundReproduced_.push_back(kind);
    switch (kind.index()) {
        case SeKind::None: return;
        case SeKind::LineOfFire01:
        // seStop() finds a sound only through this map; the effects in the default branch are not
        // stored and run to their end.
        case SeKind::EndCard: soundChannelMap_.set(kind, sePlay(SeKind::soundOf(kind))); return;
        case SeKind::BgmBattle:
        case SeKind::BgmBoss:
        case SeKind::BgmMenu: throw std::runtime_error("未設定 " + kind.name());
        default: sePlay(SeKind::soundOf(kind)); return;
    }
}

SoundChannel SoundManager::sePlay(const std::string& sound) { return play(sound, seOn(), 1); }

EnumValue SoundManager::roundrobinSePlay(const EnumType& variants, int64_t counter, int count) {
    // Adding 1 skips Any at index 0: with a count of 3, the counters 0, 1, 2, 3 give the indexes
    // 1, 2, 3, 1.
    return variants.value(int(counter % count) + 1);
}

void SoundManager::resumeBgm() {
    // Cleared first, because bgmRequest() would otherwise just store the track again and play
    // nothing.
    stoppedByDeactivate_ = false;
    bgmRequest(pauseBgmSave_);
}

void SoundManager::reset() { soundReproduced_.clear(); }

void SoundManager::pauseBgm() {
    // A second deactivation before the first tap brought the music back keeps the track that
    // the first one held, rather than the silence it left.
    if (!stoppedByDeactivate_) pauseBgmSave_ = bgmReproduced_;
    stoppedByDeactivate_ = true;
    // This sets bgmReproduced_ to None, so the track has to be saved before it.
    bgmStop();
}

EnumValue SoundManager::parseLocaleKind(const EnumValue& kind) {
    switch (kind.index()) {
        // A variant named in the request is replaced too: the counter alone decides.
        case SeKind::Explosion01_03:
            return SeKind::explosion01_03(
                roundrobinSePlay(Explosion01_03SubKind::type(), bombExplosionNumber_++, getSubKindNum(kind)));
        case SeKind::Splash01_03:
            return SeKind::splash01_03(
                roundrobinSePlay(Splash01_03SubKind::type(), splashNumber_++, getSubKindNum(kind)));
        default: return kind;
    }
}

bool SoundManager::isExistEnumValue(const std::vector<EnumValue>& list, const EnumValue& kind) {
    for (const EnumValue& k : list)
        if (k == kind) return true;
    return false;
}

int SoundManager::getSubKindNum(const EnumValue& kind) {
    if (kind.index() == SeKind::Explosion01_03 || kind.index() == SeKind::Splash01_03) return 3;
    throw std::runtime_error("この種類の音は、１種類しか無いためこの関数が呼び出されることはありません " +
                             kind.toString());
}

EnumValue SoundManager::getOptionBgm() {
    // With None recorded, a following bgmRequest() for the track already playing passes the
    // equality test there, and the old channel is stopped before the new start.
    bgmReproduced_ = SeKind::of(SeKind::None);
    return optionBgm_;
}

void SoundManager::bgmStop() {
    for (SeKind::Index track : {SeKind::BgmBattle, SeKind::BgmBoss, SeKind::BgmMenu}) seStop(SeKind::of(track));
    bgmReproduced_ = SeKind::of(SeKind::None);
    reset();
}

void SoundManager::bgmRequest(const EnumValue& kind) {
    checkedKind(kind);
    if (stoppedByDeactivate_) {
        // The latest request made during the pause replaces the held track, and resumeBgm() asks
        // for that one.
        pauseBgmSave_ = kind;
        return;
    }
    if (kind == bgmReproduced_) return;
    // Stopping comes before the next two lines because it clears both bgmReproduced_ and the
    // request list that they fill.
    bgmStop();
    bgmReproduced_ = kind;
    soundReproduced_.push_back(kind);
    if (SeKind::isBgm(kind.index())) soundChannelMap_.set(kind, bgmPlay(SeKind::soundOf(kind)));
}

SoundChannel SoundManager::bgmPlay(const std::string& track) {
    return bgmOn() ? play(track, true, BGM_LOOPS) : play(track, false, 1);
}

bool SoundManager::seOn() const { return globalStatus && globalStatus->saveData && globalStatus->saveData->seOn; }

bool SoundManager::bgmOn() const { return globalStatus && globalStatus->saveData && globalStatus->saveData->bgmOn; }

SoundChannel SoundManager::play(const std::string& sound, bool on, int times) {
    return EmbeddedSounds::play(PlatformContext::runtime().audio(), sound, on ? 1.0 : 0.0, times);
}

}  // namespace sproutfall::util
