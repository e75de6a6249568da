#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::splash {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(SplashSceneClipweaveView, clipweaveView::ClipweaveViewScene,
    M::absorb("generalContainer", &SplashSceneClipweaveView::generalContainer),
    M::absorb("devConfig", &SplashSceneClipweaveView::devConfig),
    M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &SplashSceneClipweaveView::run))

void SplashSceneClipweaveView::run() {
    // Every run and every replay starts with a fresh, empty builder.
    generalContainer->setContext(
        std::make_shared<clipweave::display::ExtendedGpuOperator>(&util::PlatformContext::runtime().rendra().device()));
}

}  // namespace sproutfall::scene::splash
