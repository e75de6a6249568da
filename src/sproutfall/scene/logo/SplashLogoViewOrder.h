#pragma once
// What the logo scene asks of the view it was given: show the logo, and say when it has ended.
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::logo {

class SplashLogoViewOrder : public virtual context::ViewSceneOrder {
public:
    // Fades the logo in and out; LogoAnimationEnd comes when it is over or a tap skipped it.
    virtual void startLogoAnimation() = 0;
};

}  // namespace sproutfall::scene::logo
