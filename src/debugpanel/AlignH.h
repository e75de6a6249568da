#pragma once
// The side of the debug panel's column: Left, controls start at its x; Right, they end at it.
#include "lattix/util/EnumType.h"

namespace debugpanel {

struct AlignH {
    enum Index : int { Left, Right };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace debugpanel
