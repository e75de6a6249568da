/*
 * Shows the start-up screen for two scenes in turn: the failure dialog for the sign-up, then the
 * logo animation. Results go back through hook->viewInput, as a retry, a jump past the sign-up or
 * the end of the logo. The logo waits, frame by frame, until the game layer is on the stage, then
 * fades in, holds and fades out unless a tap cuts it short. Whatever is attached to longer-lived
 * objects, such as listeners, tweens and layers, gets a dispose task on the gear that takes it off
 * again.
 */
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/ClassicStage.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/gpu/Tween.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/scene/logo/SplashLogoSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/scene/splash/SplashLogoImage.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::splash {

using lattix::core::GearDispatcherKind;
using signup::SignupSceneInput;
using util::PlatformContext;

LATTIX_GEAR_META_TABLE(SplashSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("generalContainer", &SplashSceneClipweaveView::generalContainer),
                       M::absorb("devConfig", &SplashSceneClipweaveView::devConfig),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &SplashSceneClipweaveView::run))

void SplashSceneClipweaveView::run() {
    // Every run and every replay starts with a fresh, empty builder.
    generalContainer->setContext(
        std::make_shared<clipweave::display::ExtendedGpuOperator>(&PlatformContext::runtime().rendra().device()));
    // A failure dialog still open when the view ends (a replay starting over) leaves with it.
    gear.disposeTask(
        [this] {
            if (failDialog && !failDialog->isClosed()) failDialog->dispose();
        },
        LATTIX_POS);
}

// Builds a new dialog for each failure. Its button sends SignupRetry whichever request failed, as
// the scene treats both retries alike. The callback holds the view weakly, so a dialog that
// outlives it does nothing.
void SplashSceneClipweaveView::showFailDialog() {
    std::weak_ptr<SplashSceneClipweaveView> self = sharedAs<SplashSceneClipweaveView>();
    failDialog = dialog::OneButtonDialog::create(
        "エラー", "通信に失敗しました",
        [self] {
            if (auto s = self.lock())
                s->hook->viewInput(SignupSceneInput::of(SignupSceneInput::SignupRetry), LATTIX_POS);
        },
        "OK", dialog::OneButtonDialogType::Normal, util::SeKind::of(util::SeKind::Button01));
    failDialog->openOnLayer(flashLayer);
    failDialog->disableRendraUntilClose(layer);
    // An empty function, so the back key does not act as the retry button.
    failDialog->setDialogBackKeyFunction([] {});
    // From here on only the development setting matters: the first failure builds the jump panel,
    // later ones just bring it to the front again.
    if (!devConfig->splashAccessJump) return;
    if (!devPanel) addDevPanel();
    // Above the new dialog, whose shade would otherwise take the jump button's taps.
    else
        flashLayer->addChild(devPanelLayer);
}

void SplashSceneClipweaveView::addDevPanel() {
    devPanelLayer = platform::gpu::Sprite::create();
    devPanelLayer->setY(150);
    flashLayer->addChild(devPanelLayer);
    // The task holds its own pointer to the sprite, so removing it does not depend on the view's
    // member.
    auto panelLayer = devPanelLayer;
    gear.disposeTask([panelLayer] { panelLayer->removeFromParent(); }, LATTIX_POS);
    devPanel = std::make_shared<debugpanel::PanelkitLattixContainer>(devPanelLayer);
    gear.addChild(devPanel, LATTIX_POS);
    devPanel->addPushButton("GOTO TITLE", [this] { jumpToTitle(); });
}

// Closes the dialog, then poses as a successful status check with report level 0. The sign-up
// scene moves on to the logo without a server answer, and the save gets no user id.
void SplashSceneClipweaveView::jumpToTitle() {
    if (failDialog && !failDialog->isClosed()) failDialog->dispose();
    hook->viewInput(SignupSceneInput::statusCheckSucceed(0), LATTIX_POS);
}

// Only registers for frame events; the logo itself is built by logoFrame on the first frame that
// finds the layer on the stage.
void SplashSceneClipweaveView::startLogoAnimation() {
    std::weak_ptr<SplashSceneClipweaveView> self = sharedAs<SplashSceneClipweaveView>();
    frameListener_ = PlatformContext::runtime().classicStage().addEventListener(
        platform::classic::ClassicStage::ENTER_FRAME, [self](platform::runtime::Event&) {
            if (auto s = self.lock()) s->logoFrame();
        });
    waitingForFrame_ = true;
    // Covers a view that ends while still waiting; if the logo has been shown by then, the call
    // finds the flag cleared and does nothing.
    gear.disposeTask([this] { stopWaitingForFrame(); }, LATTIX_POS);
}

void SplashSceneClipweaveView::stopWaitingForFrame() {
    if (!waitingForFrame_) return;
    waitingForFrame_ = false;
    // At disposal the platform context may already be gone, and then there is no stage to take the
    // listener from.
    if (PlatformContext::installed())
        PlatformContext::runtime().classicStage().removeEventListener(platform::classic::ClassicStage::ENTER_FRAME,
                                                                      frameListener_);
}

void SplashSceneClipweaveView::logoFrame() {
    // The sign-up does not wait for the GPU start-up: until it has put the game layer on the
    // engine's stage, a logo could be neither seen nor tapped, so it waits for a later frame.
    if (!layer->stage()) return;
    // Unregistering first makes sure the logo is built only once, not again on each following
    // frame.
    stopWaitingForFrame();
    showLogo();
}

void SplashSceneClipweaveView::showLogo() {
    auto& engine = PlatformContext::runtime().rendra();
    // The loading cover goes too, even while the asset sets are still being uploaded.
    layer->removeChildren();
    auto texture = platform::gpu::Texture::fromBitmap(engine.device(), SplashLogoImage().bitmap());
    logo = platform::gpu::Image::create(texture);
    // With the pivot in the middle, the position below is that of the logo's centre and the
    // scaling works around it.
    logo->setPivotX(texture->width() / 2);
    logo->setPivotY(texture->height() / 2);
    logo->setPosition(240, 400);
    logo->setScale(LOGO_SCALE);
    logo->setAlpha(0);
    layer->addChild(logo);

    std::weak_ptr<SplashSceneClipweaveView> self = sharedAs<SplashSceneClipweaveView>();
    auto* juggler = &engine.juggler();
    // Two tweens in sequence: fade in, hold, fade out. The animation lasts twice LOGO_FADE_SECONDS
    // plus LOGO_HOLD_SECONDS, as the second is added only when the first completes.
    auto fadeIn = std::make_shared<platform::gpu::Tween>(logo, LOGO_FADE_SECONDS, platform::gpu::Transition::Linear);
    auto fadeOut = std::make_shared<platform::gpu::Tween>(logo, LOGO_FADE_SECONDS, platform::gpu::Transition::Linear);
    fadeIn->fadeTo(1);
    fadeOut->fadeTo(0).setDelay(LOGO_HOLD_SECONDS);
    // The hold starts when the logo is fully shown.
    fadeIn->onComplete([juggler, fadeOut] { juggler->add(fadeOut); });
    fadeOut->onComplete([self] {
        if (auto s = self.lock())
            s->hook->viewInput(logo::SplashLogoSceneInput::of(logo::SplashLogoSceneInput::LogoAnimationEnd),
                               LATTIX_POS);
    });

    auto stage = engine.stagePtr();
    platform::gpu::Stage* touched = stage.get();
    const auto touchId =
        stage->addEventListener(platform::gpu::TouchEvent::TOUCH, [self, touched](platform::runtime::Event& e) {
            auto s = self.lock();
            // Reacts when the finger lifts, not when it touches down or moves.
            if (s && static_cast<platform::gpu::TouchEvent&>(e).getTouch(*touched, platform::gpu::TouchPhase::Ended))
                s->skipLogo();
        });
    // The cleanup looks the stage up weakly: if it is already destroyed, its listeners went with
    // it.
    std::weak_ptr<platform::gpu::Stage> weakStage = stage;
    gear.disposeTask(
        [weakStage, touchId] {
            if (auto st = weakStage.lock()) st->removeEventListener(platform::gpu::TouchEvent::TOUCH, touchId);
        },
        LATTIX_POS);
    // Copies of the pointers let the cleanup run without reaching into the view.
    auto gameLayer = layer;
    auto shown = logo;
    gear.disposeTask(
        [gameLayer, shown, juggler] {
            // A tween left on the clock would end the animation of a view that is gone.
            juggler->removeTweens(*shown);
            gameLayer->removeChildren();
        },
        LATTIX_POS);
    // Started last, once the completion callbacks and the cleanup are in place.
    juggler->add(fadeIn);
}

// The tweens go first, so the fade-out cannot report the same end as well. During the fade-in this
// also keeps the fade-out from being added, since that happens only on completion.
void SplashSceneClipweaveView::skipLogo() {
    PlatformContext::runtime().rendra().juggler().removeTweens(*logo);
    hook->viewInput(logo::SplashLogoSceneInput::of(logo::SplashLogoSceneInput::LogoAnimationEnd), LATTIX_POS);
}

}  // namespace sproutfall::scene::splash
