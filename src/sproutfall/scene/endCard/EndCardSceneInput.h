#pragma once
// The input of the end card: a tap that counts.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::endCard {

struct EndCardSceneInput {
    LATTIX_ENUM(MouseDown);
};

}  // namespace sproutfall::scene::endCard
