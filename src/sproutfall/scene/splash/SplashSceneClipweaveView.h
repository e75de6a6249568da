#pragma once
// The start-up view scene, shared by the splash, sign-up and logo scenes: it installs the pooled
// builder that the GPU start-up fills with the asset sets and that the battle views take later,
// shows the sign-up's failure dialog (with a jump to the title in development builds) and fades
// the logo in and out.
#include <memory>

#include "debugpanel/PanelkitLattixContainer.h"
#include "platform/gpu/Image.h"
#include "platform/runtime/EventDispatcher.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/scene/logo/SplashLogoViewOrder.h"
#include "sproutfall/scene/signup/SignupViewOrder.h"

namespace sproutfall::config {
class DevConfig;
}

namespace sproutfall::scene::splash {

// The splash scene calls nothing on its view.
class SplashViewOrder : public virtual context::ViewSceneOrder {};

class SplashSceneClipweaveView : public clipweaveView::ClipweaveViewScene,
                                 public SplashViewOrder,
                                 public signup::SignupViewOrder,
                                 public logo::SplashLogoViewOrder {
    LATTIX_GEAR_META(SplashSceneClipweaveView)
public:
    static constexpr double LOGO_SCALE = 0.8;
    static constexpr double LOGO_FADE_SECONDS = 0.6;
    static constexpr double LOGO_HOLD_SECONDS = 1.0;

    void run();

    // No wait indicator is shown while a request is under way, and the failure dialog closes
    // itself when its button is tapped.
    void showWaitDialog() override {}
    // A new failure dialog whose button tries again; the back key does nothing while it is open.
    void showFailDialog() override;
    void hideWaitDialog() override {}
    void hideFailDialog() override {}

    // From the next frame on which the game layer stands on the GPU stage: the logo replaces
    // whatever the game layer holds, fades in, holds and fades out; an ended touch skips it.
    void startLogoAnimation() override;

    std::shared_ptr<clipweaveView::GeneralContainer> generalContainer;
    std::shared_ptr<config::DevConfig> devConfig;
    // The development panel of the jump to the title; made with the first failure dialog.
    std::shared_ptr<debugpanel::PanelkitLattixContainer> devPanel;
    platform::gpu::SpritePtr devPanelLayer;
    // The failure dialog shown last.
    std::shared_ptr<dialog::OneButtonDialog> failDialog;
    platform::gpu::ImagePtr logo;

private:
    void addDevPanel();
    // The jump: the open failure dialog closes without trying again, and the game goes on as
    // after a status check with report level 0.
    void jumpToTitle();
    void logoFrame();
    void stopWaitingForFrame();
    void showLogo();
    void skipLogo();

    bool waitingForFrame_ = false;
    platform::runtime::EventDispatcher::ListenerId frameListener_ = 0;
};

}  // namespace sproutfall::scene::splash
