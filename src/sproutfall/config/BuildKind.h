#pragma once
// Which kind of build this is; the game-server client and a few screens choose by it.
#include "lattix/util/EnumType.h"

namespace sproutfall::config {

struct BuildKind {
    LATTIX_ENUM(Debug, Beta, Release);
};

}  // namespace sproutfall::config
