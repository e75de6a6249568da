#pragma once
// The states of a touch-scrolled menu list: not taking touches yet, at rest, pressed, dragged and
// flung.
#include "lattix/util/EnumType.h"

namespace sproutfall::ui {

struct ScrollState {
    LATTIX_ENUM(NotReady, Released, Pressed, Swiping, AutoScroll);
};

}  // namespace sproutfall::ui
