#pragma once
// The variant of the three-sound splash family; callers ask with Any and the sound manager
// picks the variant in turn.
#include "lattix/util/EnumType.h"

namespace sproutfall::util {

struct Splash01_03SubKind {
    LATTIX_ENUM(Any, Splash01, Splash02, Splash03);
    static constexpr const char* kQualifiedName = "sproutfall.util.Splash01_03SubKind";
};

}  // namespace sproutfall::util
