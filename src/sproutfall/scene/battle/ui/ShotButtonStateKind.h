#pragma once
// The shot button's poses, each a section of its clip: standing, dragged along while aiming, and
// let go after a shot.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::ui {

struct ShotButtonStateKind {
    LATTIX_ENUM(Normal, Drag, GetOff);
    // The clip section of the pose: "normal", "drag" or "getOff".
    static const std::string& sectionName(Index kind);
};

}  // namespace sproutfall::scene::battle::ui
