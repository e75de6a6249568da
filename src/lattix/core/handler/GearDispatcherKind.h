#pragma once
// The keys of a gear's built-in handler lists.
#include "lattix/util/EnumType.h"

namespace lattix::core {

struct GearDispatcherKind {
    enum Index : int { Run, Diffusible, Bubble };
    static const util::EnumType& type();
    static util::EnumValue of(Index i) { return type().value(i); }
};

}  // namespace lattix::core
