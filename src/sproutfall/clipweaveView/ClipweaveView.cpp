/*
 * Builds the display layers, publishes them to the gear tree and ties platform events to the
 * logic's hook. A new GPU context, or a restart, creates a start-up child that shows a cover and
 * uploads the atlases; its draw callback starts the upload, and its completion callback reports
 * the recovery and removes it. Frame calls pass to the current scene. setContext has to come
 * before diffusible, which adds layers to viewLayer, and the event handlers need the absorbed
 * hook.
 */
#include "sproutfall/clipweaveView/ClipweaveView.h"

#include <stdexcept>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/MouseEvent.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/clipweaveView/ClipweaveViewRendraInitialize.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/extensions/Velmora.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SceneViewUtil.h"

namespace sproutfall::clipweaveView {

using context::CommonInput;
using context::ViewSceneKind;
using lattix::core::GearDispatcherKind;
using util::PlatformContext;

LATTIX_GEAR_META_TABLE(ClipweaveView, lattix::core::StateSwitcherGearHolderImpl,
                       M::absorb("hook", &ClipweaveView::hook), M::absorb("devConfig", &ClipweaveView::devConfig),
                       M::handler("diffusible", GearDispatcherKind::of(GearDispatcherKind::Diffusible),
                                  &ClipweaveView::diffusible))

std::shared_ptr<ClipweaveViewScene> ClipweaveView::makeScene(const lattix::util::EnumValue& kind) {
    return scene::SceneRegistry::instance().makeViewScene(kind);
}

void ClipweaveView::diffusible(lattix::core::GearDiffuseTool& tool) {
    auto& runtime = PlatformContext::runtime();

    gameLayer = platform::gpu::Sprite::create();
    // The task captures a copy of the pointer, not the view, so it removes this layer whatever the
    // member holds by then. Unlike the other two, this layer gets its parent later, on the
    // engine's stage.
    auto game = gameLayer;
    gear.disposeTask([game] { game->removeFromParent(true); }, LATTIX_POS);
    flashLayer = platform::gpu::Sprite::create();
    auto flash = flashLayer;
    gear.disposeTask([flash] { flash->removeFromParent(); }, LATTIX_POS);
    viewLayer->addChild(flashLayer);
    adLayer = platform::gpu::Sprite::create();
    auto ad = adLayer;
    gear.disposeTask([ad] { ad->removeFromParent(); }, LATTIX_POS);
    viewLayer->addChild(adLayer);
    util::SceneViewUtil::fitFlashLayerToScreen(*flashLayer);
    util::SceneViewUtil::fitFlashLayerToScreen(*adLayer);

    // Published before a start-up is created here, since the start-up absorbs both the view and
    // this container.
    generalContainer = std::make_shared<GeneralContainer>();
    tool.diffuse<ClipweaveView>(sharedAs<ClipweaveView>());
    tool.diffuseWithKey(gameLayer, ClipweaveViewDiffuseKey::of(ClipweaveViewDiffuseKey::GameLayer));
    tool.diffuseWithKey(flashLayer, ClipweaveViewDiffuseKey::of(ClipweaveViewDiffuseKey::FlashLayer));
    tool.diffuse<GeneralContainer>(generalContainer);
    extensions::Velmora::setContainer(adLayer);

    myRendra = &runtime.rendra();
    // The listeners hold the view weakly: they do not keep it alive, and an event that comes after
    // its end does nothing.
    std::weak_ptr<ClipweaveView> self = sharedAs<ClipweaveView>();
    auto createId =
        myRendra->addEventListener(platform::gpu::Rendra::CONTEXT3D_CREATE, [self](platform::runtime::Event&) {
            if (auto s = self.lock()) s->myRendra_context3dCreate();
        });
    platform::gpu::Rendra* engine = myRendra;
    gear.disposeTask(
        [engine, createId] { engine->removeEventListener(platform::gpu::Rendra::CONTEXT3D_CREATE, createId); },
        LATTIX_POS);
    // Called after the listener is in place, so a context created at once is not missed. An engine
    // already initialized is left alone; the start-up then begins with the next context or a
    // restart.
    if (!myRendra->isInitialized()) myRendra->initialize();

    auto deactivateId = runtime.application().addEventListener(
        platform::runtime::Runtime::DEACTIVATE, [self](platform::runtime::Event&) {
            auto s = self.lock();
            // With ignoreDeactive set the game runs on in the background: no input, no change of
            // frame rate, no stop.
            if (!s || s->devConfig->ignoreDeactive) return;
            s->hook->viewInput(CommonInput::of(CommonInput::Deactivate), LATTIX_POS);
            PlatformContext::runtime().setFrameRate(0);
            // The flag records that the stop was made here. An engine not yet started leaves it
            // unset, so activation does not start it ahead of the start-up, which sets the view
            // port first.
            if (s->myRendra->isStarted()) {
                s->myRendra->stop(true);
                s->isRendraStopHere = true;
            }
        });
    auto activateId =
        runtime.application().addEventListener(platform::runtime::Runtime::ACTIVATE, [self](platform::runtime::Event&) {
            auto s = self.lock();
            if (!s) return;
            s->isWaitingFirstTap = true;
            if (s->isRendraStopHere) {
                s->myRendra->start();
                s->isRendraStopHere = false;
            }
            PlatformContext::runtime().setFrameRate(30);
            s->hook->viewInput(CommonInput::of(CommonInput::Activate), LATTIX_POS);
        });
    auto tapId = runtime.classicStage().addEventListener(platform::classic::MouseEvent::MOUSE_DOWN,
                                                         [self](platform::runtime::Event&) {
                                                             if (auto s = self.lock()) s->tapFirstAfterActivated();
                                                         });
    // They stay for the life of the application; a torn-down tree takes them with it.
    gear.disposeTask(
        [deactivateId, activateId, tapId] {
            // Without an installed runtime there is no dispatcher left to take the listeners from.
            if (!PlatformContext::installed()) return;
            auto& rt = PlatformContext::runtime();
            rt.application().removeEventListener(platform::runtime::Runtime::DEACTIVATE, deactivateId);
            rt.application().removeEventListener(platform::runtime::Runtime::ACTIVATE, activateId);
            rt.classicStage().removeEventListener(platform::classic::MouseEvent::MOUSE_DOWN, tapId);
        },
        LATTIX_POS);
}

void ClipweaveView::tapFirstAfterActivated() {
    if (!isWaitingFirstTap) return;
    // Cleared before the hook is called: two taps after one activation give one input.
    isWaitingFirstTap = false;
    hook->viewInput(CommonInput::of(CommonInput::FirstTapAfterActivate), LATTIX_POS);
}

void ClipweaveView::myRendra_context3dCreate() {
    // Sent for the first context and for a restart as well, not just after a loss.
    hook->viewInput(CommonInput::of(CommonInput::Context3DLost), LATTIX_POS);
    // A start-up still running for an earlier context is replaced, not left beside the new one
    // with its cover on the game layer.
    if (rendraInitialize && rendraInitialize->gear.phase() != lattix::core::GearPhase::Dispose)
        gear.removeChild(*rendraInitialize);
    // A new context after the upload: the builder lets go of the sets it holds, so that the new
    // start-up can upload them again instead of failing on keys it already has.
    if (auto& builder = generalContainer->gpuOperator; builder && !builder->structures.empty()) {
        builder->manager.dispose();
        builder->structures.clear();
    }
    std::weak_ptr<ClipweaveView> self = sharedAs<ClipweaveView>();
    // Stored before startSprashDraw runs: with the engine already started, the draw callback comes
    // back inside that call and looks for this member.
    rendraInitialize = std::make_shared<ClipweaveViewRendraInitialize>(
        [self] {
            if (auto s = self.lock()) s->rendraInitialize_DrawHandler();
        },
        [self] {
            if (auto s = self.lock()) s->rendraInitialize_completeHandler();
        },
        gameLayer);
    // Joined to the tree before it starts, because startSprashDraw reads fields that the start-up
    // absorbs.
    gear.addChild(rendraInitialize, LATTIX_POS);
    rendraInitialize->startSprashDraw();
}

void ClipweaveView::rendraInitialize_DrawHandler() {
    if (rendraInitialize) rendraInitialize->startGameReady();
}

void ClipweaveView::rendraInitialize_completeHandler() {
    hook->viewComplete(CommonInput::of(CommonInput::Context3DRecover), LATTIX_POS);
    // The local pointer keeps the start-up alive until its removal, while the cleared member lets
    // asyncUpdate find none on the next frame.
    auto finished = std::move(rendraInitialize);
    rendraInitialize.reset();
    if (finished) gear.removeChild(*finished);
}

std::shared_ptr<context::ViewSceneOrder> ClipweaveView::changeScene(const lattix::util::EnumValue& kind) {
    auto scene = makeScene(kind);
    changeState(scene, LATTIX_POS);
    return scene;
}

void ClipweaveView::update() {
    // The lock holds back update, input and drawing, but not asyncUpdate.
    if (deactiveLock) return;
    if (auto scene = currentScene()) scene->runUpdate();
}

void ClipweaveView::inputUpdate() {
    if (deactiveLock) return;
    if (auto scene = currentScene()) scene->runInputUpdate();
}

void ClipweaveView::draw() {
    if (deactiveLock) return;
    if (auto scene = currentScene()) scene->runDraw();
}

void ClipweaveView::asyncUpdate() {
    // Runs under the lock too, so a start-up can finish while the game is held. The local copy
    // keeps the start-up alive when its completion callback clears the member during this call.
    if (auto starting = rendraInitialize) starting->asyncUpdate();
    if (auto scene = currentScene()) scene->runAsyncUpdate();
}

}  // namespace sproutfall::clipweaveView
