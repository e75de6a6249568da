#pragma once
// The log tag of the uncaught-error notes.
#include "lattix/util/EnumType.h"

namespace sproutfall::operation {

struct ErrorOperationNote {
    enum Index : int { ErrorOperation };
    static const lattix::util::EnumType& type();
    static lattix::util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace sproutfall::operation
