#pragma once
// The input of the credits: back to the options.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::credits {

struct CreditsSceneInput {
    LATTIX_ENUM(BackScene);
};

}  // namespace sproutfall::scene::credits
