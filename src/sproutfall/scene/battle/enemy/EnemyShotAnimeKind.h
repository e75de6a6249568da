#pragma once
// The poses of a shot: flying and breaking up; sectionName gives the section of its timeline.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::enemy {

struct EnemyShotAnimeKind {
    LATTIX_ENUM(Normal, Corpse);
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::enemy
