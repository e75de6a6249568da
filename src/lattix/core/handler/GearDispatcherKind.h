#pragma once
// The keys of a gear's built-in handler lists.
#include "lattix/util/EnumType.h"

namespace lattix::core {

struct GearDispatcherKind {
    LATTIX_ENUM(Run, Diffusible, Bubble);
};

}  // namespace lattix::core
