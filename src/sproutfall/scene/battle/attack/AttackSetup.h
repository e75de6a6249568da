#pragma once
// What the recipe of every attack, bullet or explosion, says of its strike: its sounds, how hard
// it pushes and how long it holds what it strikes, its life budget and how long it
// lingers once spent, and whether it may strike bombs and reach enemies stuck at the line. The
// factories write it as one piece in each recipe, leaving out what is as below: silent, no push,
// no bind, no back revision, an unlimited life, no lingering, and neither of the two flags.
#include <cstdint>
#include <optional>

#include "lattix/util/EnumValue.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::battle::attack {

struct AttackSetup {
    // Takes every field of the recipe's strike: nothing of the factory's last recipe stays.
    void setStrike(const AttackSetup& recipe) { *this = recipe; }

    // Asked for when the attack is set up.
    lattix::util::EnumValue seKind = util::SeKind::of(util::SeKind::None);
    // Asked for by a struck enemy.
    lattix::util::EnumValue hitSeKind = util::SeKind::of(util::SeKind::None);
    double knockBackPower = 0;
    int32_t bindPower = 0;
    double backRevisionRate = 0;
    // The life budget; absent is unlimited.
    std::optional<int32_t> lifeMax = std::nullopt;
    // Frames an attack that has run out waits, or lingers, before it is removed.
    int32_t disappearCountMax = 0;
    bool canBombPoint = false;
    bool antiStick = false;
};

}  // namespace sproutfall::scene::battle::attack
