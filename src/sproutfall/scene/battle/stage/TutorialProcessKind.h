#pragma once
// Which step of the tutorial is current; No for the wait before the first.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::stage {

struct TutorialProcessKind {
    LATTIX_ENUM(No, FocusAttention, ShotRifle, HitEnemy, HitEnemyRetry, AggerAccount);
};

}  // namespace sproutfall::scene::battle::stage
