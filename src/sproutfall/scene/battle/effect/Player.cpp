/*
 * Turns touch, aim and rifle state into the player's animation. On each update choosePose moves
 * the state and its two countdowns, chooseSection combines that state with the sector of the aim,
 * and the clip jumps to a new section only when the result differs from the last one. run must
 * come first, as it makes the clip and fills the sector boundaries.
 */
#include "sproutfall/scene/battle/effect/Player.h"

#include <numbers>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::effect {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(Player, Entity, M::absorb("feedbackContainer", &Player::feedbackContainer),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &Player::run))

namespace {

// The sector of an aim among n (5 or 9) in left-to-right order: the first boundary, from the one
// nearest straight right, that the aim is above gives the sector; below all of them it is the
// leftmost. An aim on a boundary falls to the sector on its left.
template <size_t N>
int sectorOf(const std::array<double, N>& split, double aimAngle) {
    // N boundaries make N + 1 sectors. With four, straight up (-90 degrees) is first above the
    // boundary at -108, where k is 2, so the result is 4 - 2 = 2, the middle sector.
    for (size_t k = 0; k < N; ++k)
        if (aimAngle > split[k]) return int(N - k);
    return 0;
}

}  // namespace

void Player::run() {
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::Player);
    playerLogicClip = logicClip;
    point = util::BattleConstant::PLAYER_POINT;
    clipweaveScale = 0.9;
    // The boundaries must descend, here -36, -72, -108 and -144 degrees, because sectorOf stops at
    // the first one the aim is above.
    for (size_t k = 0; k < angleFiveSplit.size(); ++k) angleFiveSplit[k] = (-std::numbers::pi / 5) * double(k + 1);
    for (size_t k = 0; k < angleNineSplit.size(); ++k) angleNineSplit[k] = (-std::numbers::pi / 9) * double(k + 1);
    stateKind = PlayerStateKind::Neutral;
    animeKind = PlayerAnimeKind::Neutral0;
    shotTime = SHOT_MAX_TIME;
    readyTime = READY_MAX_TIME;
}

void Player::update(bool touching, double aimAngle, bool loaded, bool aimPress) {
    choosePose(touching, loaded, aimPress);
    animeKind = chooseSection(aimAngle);
    // Jumping on every update would keep sending the clip back to the section's start. The empty
    // optional makes the first update start a section whatever the pose.
    if (!isAnime || *isAnime != animeKind) {
        isAnime = animeKind;
        const std::string& section = PlayerAnimeKind::sectionName(animeKind);
        playerViewOrder->callPlayerAnime(section);
        logicClip->playhead.gotoSection(section);
    }
    logicClip->playhead.advanceFrame();
}

void Player::choosePose(bool touching, bool loaded, bool aimPress) {
    // A throw outranks the other poses. Its first update enters Throw even if the touch has
    // already ended, so the pose shows for at least one update; the flag then stays up until the
    // touch is released.
    if (flickAttackFlag) {
        if (stateKind != PlayerStateKind::Throw) {
            stateKind = PlayerStateKind::Throw;
        } else if (!touching) {
            flickAttackFlag = false;
            stateKind = PlayerStateKind::ThrowEnd;
        }
    } else if (!touching && stateKind == PlayerStateKind::ThrowEnd) {
        // The end of a throw holds until the next touch.
    } else if (loaded && aimPress) {
        // From 5, five updates in a row show Ready and the sixth shows ReadyEnd.
        if (readyTime <= 0) {
            stateKind = PlayerStateKind::ReadyEnd;
        } else {
            // Only a Ready update refills the shot countdown. Once the rifle is unloaded, it gives
            // four updates of Shot before Reload.
            shotTime = SHOT_MAX_TIME;
            --readyTime;
            stateKind = PlayerStateKind::Ready;
        }
    } else if (loaded) {
        stateKind = PlayerStateKind::Neutral;
    } else if (shotTime <= 0) {
        stateKind = PlayerStateKind::Reload;
    } else {
        --shotTime;
        stateKind = PlayerStateKind::Shot;
    }
    // Leaving the ready poses refills their countdown, so the next hold begins with Ready again.
    if (stateKind != PlayerStateKind::Ready && stateKind != PlayerStateKind::ReadyEnd) readyTime = READY_MAX_TIME;
}

PlayerAnimeKind::Index Player::chooseSection(double aimAngle) const {
    // The sector is added to the leftmost value of each pose, so the enum must keep each pose's
    // sectors consecutive and in left-to-right order.
    const int five = sectorOf(angleFiveSplit, aimAngle);
    const int nine = sectorOf(angleNineSplit, aimAngle);
    switch (stateKind) {
        case PlayerStateKind::Neutral: return PlayerAnimeKind::Index(PlayerAnimeKind::NeutralM2 + five);
        case PlayerStateKind::Reload: return PlayerAnimeKind::Index(PlayerAnimeKind::ReloadM2 + five);
        case PlayerStateKind::Ready: return PlayerAnimeKind::Index(PlayerAnimeKind::ReadyM4 + nine);
        case PlayerStateKind::ReadyEnd: return PlayerAnimeKind::Index(PlayerAnimeKind::ReadyEndM4 + nine);
        case PlayerStateKind::Shot: return PlayerAnimeKind::Index(PlayerAnimeKind::ShotM4 + nine);
        // Both throw states share one section, so passing from Throw to ThrowEnd does not restart
        // the animation.
        case PlayerStateKind::Throw:
        case PlayerStateKind::ThrowEnd: return PlayerAnimeKind::Throw;
    }
    throw std::runtime_error("ここにくるはずのないenum" + PlayerStateKind::of(stateKind).name());
}

}  // namespace sproutfall::scene::battle::effect
