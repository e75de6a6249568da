/*
 * Shows the loading picture and answers the logic twice: once from the frame updates when the
 * picture has been drawn, and once from a timer after startViewReady. The run step sets up the
 * picture and the counter that asyncUpdate works with. Both answers go out through the hook, the
 * first as a view input and the second as a view completion.
 */
#include "sproutfall/scene/battleReady/BattleReadyClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/gpu/Texture.h"
#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"
#include "sproutfall/scene/battleReady/LoadingImage.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::scene::battleReady {

using clipweaveView::ClipweaveViewSceneDispatcherKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(BattleReadyClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &BattleReadyClipweaveView::run),
                       M::handler("asyncUpdate",
                                  ClipweaveViewSceneDispatcherKind::of(ClipweaveViewSceneDispatcherKind::AsyncUpdate),
                                  &BattleReadyClipweaveView::asyncUpdate))

void BattleReadyClipweaveView::run() {
    // Counting starts afresh with each run, so the second update after it is the one that reports.
    frameCount = 0;
    auto& device = util::PlatformContext::runtime().rendra().device();
    // The zeros ask for the picture at its own size, and the centring below uses the size of the
    // resulting image.
    auto texture = platform::gpu::Texture::fromBitmap(device, LoadingImage(0, 0).bitmap());
    loadingImage = platform::gpu::Image::create(texture);
    // Half the leftover space goes on each side: a stage 640 wide and an image 400 wide give x =
    // 120. An image larger than the stage gets a negative offset and overhangs equally on both
    // sides.
    loadingImage->setPosition((context::GlobalStatus::stageWidth - loadingImage->width()) * 0.5,
                              (context::GlobalStatus::stageHeight - loadingImage->height()) * 0.5);
    layer->addChild(loadingImage);
    gear.disposeTask(
        [this] {
            loadingImage->removeFromParent(true);
            loadingImage.reset();
        },
        LATTIX_POS);
}

// The test is for equality, so DrawComplete is sent once per run; the third and later updates only
// count on.
void BattleReadyClipweaveView::asyncUpdate() {
    // The first asynchronous update comes before the picture was ever drawn; by the second a
    // whole frame has shown it.
    if (++frameCount == 2) hook->viewInput(BattleReadyInput::of(BattleReadyInput::DrawComplete), LATTIX_POS);
}

void BattleReadyClipweaveView::startViewReady() {
    // The timer holds a weak pointer, so it does not keep the view alive. If the view is gone when
    // it fires, the lock fails and no completion is sent.
    std::weak_ptr<BattleReadyClipweaveView> self = sharedAs<BattleReadyClipweaveView>();
    util::PlatformContext::setTimeout(1, [self] {
        if (auto s = self.lock())
            s->hook->viewComplete(BattleReadyInput::of(BattleReadyInput::ViewReadyComplete), LATTIX_POS);
    });
}

// The stage is ignored, so the same picture appears for each one.
void BattleReadyClipweaveView::initialize(const lattix::util::EnumValue&) {}

void BattleReadyClipweaveView::displayTutorial(int32_t) {}

}  // namespace sproutfall::scene::battleReady
