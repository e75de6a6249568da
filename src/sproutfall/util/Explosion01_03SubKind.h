#pragma once
// The variant of the three-sound explosion family; callers ask with Any and the sound manager
// picks the variant in turn.
#include "lattix/util/EnumType.h"

namespace sproutfall::util {

struct Explosion01_03SubKind {
    LATTIX_ENUM(Any, Explosion01, Explosion02, Explosion03);
    static constexpr const char* kQualifiedName = "sproutfall.util.Explosion01_03SubKind";
};

}  // namespace sproutfall::util
