#pragma once
// The game's own note tags.
#include "lattix/util/EnumType.h"

namespace sproutfall {

struct SproutfallNote {
    enum Index : int { SystemMessage, Tolva };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall
