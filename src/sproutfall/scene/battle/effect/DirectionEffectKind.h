#pragma once
// The kinds of one-shot effect of the battle field: blasts, the flash, the ruin mark, the rifle's
// muzzle flash and line, and the marks hits leave.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::effect {

struct DirectionEffectKind {
    LATTIX_ENUM(SlowExplosion, SlowAllExplosion, AllExplosionBomb, FlashLight, BgPart, Dilapidated, RifleHit,
                RifleHitBomb, Rifle, RifleLine, Bow, RifleGraze);
};

}  // namespace sproutfall::scene::battle::effect
