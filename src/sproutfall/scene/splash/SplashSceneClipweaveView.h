#pragma once
// The start-up view scene, shared by the splash, sign-up and logo scenes: it installs the pooled
// builder that the GPU start-up fills with the asset sets and that the battle views take later.
#include <memory>

#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::scene::splash {

// The splash scene calls nothing on its view.
class SplashViewOrder : public virtual context::ViewSceneOrder {};

class SplashSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public SplashViewOrder {
    LATTIX_GEAR_META(SplashSceneClipweaveView)
public:
    static constexpr double LOGO_SCALE = 0.8;

    void run();
    std::string toString() const override { return "[object SplashSceneClipweaveView]"; }

    std::shared_ptr<clipweaveView::GeneralContainer> generalContainer;
    std::shared_ptr<config::DevConfig> devConfig;
};

}  // namespace sproutfall::scene::splash
