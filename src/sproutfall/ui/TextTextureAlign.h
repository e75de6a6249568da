#pragma once
// How a number drawn from digit pictures stands on its position.
#include "lattix/util/EnumType.h"

namespace sproutfall::ui {

struct TextTextureAlign {
    LATTIX_ENUM(Left, Center, Right);
};

}  // namespace sproutfall::ui
