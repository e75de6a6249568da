#pragma once
// What a marker of a spawn plan does when its frame is read; None for a word that spawns.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::stage {

struct SpawnMarkerKind {
    LATTIX_ENUM(None, UseUp, FormationChange, Manual, Cutin);
};

}  // namespace sproutfall::scene::battle::stage
