#pragma once
// The log tag of the uncaught-error notes.
#include "lattix/util/EnumType.h"

namespace sproutfall::operation {

struct ErrorOperationNote {
    LATTIX_ENUM(ErrorOperation);
};

}  // namespace sproutfall::operation
