/*
 * Defines the logo input's enum type under its full dotted name.
 */
#include "sproutfall/scene/logo/SplashLogoSceneInput.h"

namespace sproutfall::scene::logo {

LATTIX_ENUM_TYPE(SplashLogoSceneInput, "sproutfall.scene.logo.SplashLogoSceneInput");

}  // namespace sproutfall::scene::logo
