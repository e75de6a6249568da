#pragma once
// The scene after the sign-up, on the start-up view: the logo fades in, holds and fades out, or
// is skipped by a tap, and the title comes next.
#include <memory>

#include "sproutfall/context/LogicScene.h"
#include "sproutfall/scene/logo/SplashLogoViewOrder.h"

namespace sproutfall::scene::logo {

class SplashLogoScene : public context::LogicScene {
    LATTIX_GEAR_META(SplashLogoScene)
public:
    explicit SplashLogoScene(std::shared_ptr<SplashLogoViewOrder> view);

    void run();
    // Any value: on to the title.
    void viewInput(const lattix::util::EnumValue& input);
    // The start-up view's development jump still sends sign-up inputs; they have no use here.
    void signupInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object SplashLogoScene]"; }

    std::shared_ptr<SplashLogoViewOrder> viewSceneOrder;
};

}  // namespace sproutfall::scene::logo
