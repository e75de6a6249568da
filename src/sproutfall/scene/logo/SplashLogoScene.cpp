/*
 * Runs the splash logo and then hands over to the title. run() starts the animation on the view,
 * and the scene then waits until an input from the view reaches viewInput(). It has no update
 * handler, so it does not step the animation itself.
 */
#include "sproutfall/scene/logo/SplashLogoScene.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/scene/logo/SplashLogoSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/scene/title/TitleScene.h"

namespace sproutfall::scene::logo {

using context::LogicSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(SplashLogoScene, context::LogicScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &SplashLogoScene::run),
                       M::redTapeHandler("viewInput", LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         SplashLogoSceneInput::type(), &SplashLogoScene::viewInput),
                       M::redTapeHandler("signupInput",
                                         LogicSceneDispatcherKind::of(LogicSceneDispatcherKind::ViewInput),
                                         signup::SignupSceneInput::type(), &SplashLogoScene::signupInput))

SplashLogoScene::SplashLogoScene(std::shared_ptr<SplashLogoViewOrder> view) : viewSceneOrder(std::move(view)) {
    // Checked at construction because run() uses the view without a test; a missing one is
    // reported here and not as a null access later.
    if (!viewSceneOrder) throw std::runtime_error("ロゴに起動ビューがありません");
}

void SplashLogoScene::run() { viewSceneOrder->startLogoAnimation(); }

// Whichever value arrives, the title comes next.
void SplashLogoScene::viewInput(const lattix::util::EnumValue&) {
    logic->changeState(std::make_shared<title::TitleScene>(), LATTIX_POS);
}

// Signup inputs are accepted and dropped, so they neither change the scene nor cut the logo short.
void SplashLogoScene::signupInput(const lattix::util::EnumValue&) {}

}  // namespace sproutfall::scene::logo
