#pragma once
// The states of the stage select's touch-scrolled list.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::stageSelect {

struct ScrollState {
    LATTIX_ENUM(NotReady, Released, Pressed, Swiping, AutoScroll);
};

}  // namespace sproutfall::scene::stageSelect
