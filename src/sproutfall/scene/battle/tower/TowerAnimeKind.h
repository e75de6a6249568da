#pragma once
// The sections of a villager post's timeline: standing or shooting, in five aim sectors from the
// far left (M2) over straight up (0) to the far right (P2). Each name is its section's name.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::tower {

struct TowerAnimeKind {
    LATTIX_ENUM(NeutralM2, NeutralM1, Neutral0, NeutralP1, NeutralP2, ShotM2, ShotM1, Shot0, ShotP1, ShotP2);
};

}  // namespace sproutfall::scene::battle::tower
