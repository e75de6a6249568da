#pragma once
// The poses of a bomb: carried, spinning in flight, and spinning as a mini bean's; sectionName
// gives the section of the bomb's timeline.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyBombAnimeKind {
    LATTIX_ENUM(Normal, Rotation, RotationMiniBean);
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::enemy
