#pragma once
// The input of the logo scene: the logo animation has ended or was skipped.
#include "lattix/util/EnumType.h"

namespace sproutfall::scene::logo {

struct SplashLogoSceneInput {
    LATTIX_ENUM(LogoAnimationEnd);
};

}  // namespace sproutfall::scene::logo
