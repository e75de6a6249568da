#pragma once
// Which kind of build this is; the game-server client and a few screens choose by it.
#include "lattix/util/EnumType.h"

namespace sproutfall::config {

struct BuildKind {
    enum Index : int { Debug, Beta, Release };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::config
