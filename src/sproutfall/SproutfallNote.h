#pragma once
// The game's own note tags.
#include "lattix/util/EnumType.h"

namespace sproutfall {

struct SproutfallNote {
    LATTIX_ENUM(SystemMessage, Tolva);
};

}  // namespace sproutfall
