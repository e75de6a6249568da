#pragma once
// The side of the debug panel's column: Left, controls start at its x; Right, they end at it.
#include "lattix/util/EnumType.h"

namespace debugpanel {

struct AlignH {
    LATTIX_ENUM(Left, Right);
};

}  // namespace debugpanel
