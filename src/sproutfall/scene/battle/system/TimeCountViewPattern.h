#pragma once
// The look of the battle counter: elapsed seconds, or the kill count of an endless stage.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::battle::system {

struct TimeCountViewPattern {
    LATTIX_ENUM(Time, Kill);
};

}  // namespace sproutfall::scene::battle::system
