/*
 * Unloads the shared display builder when the gear runs this scene: the atlas store is disposed,
 * the structure map emptied and the render device taken away.
 */
#include "sproutfall/clipweaveView/BlankClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"

namespace sproutfall::clipweaveView {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(BlankClipweaveView, ClipweaveViewScene,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BlankClipweaveView::run))

void BlankClipweaveView::run() {
    auto container = gear.absorb<GeneralContainer>(LATTIX_POS);
    auto& builder = container->gpuOperator;
    if (!builder) throw std::runtime_error("表示ビルダーがありません");
    // Store and map are emptied together: structure keys left behind would make addAsset refuse
    // the same set later.
    builder->manager.dispose();
    builder->structures.clear();
    // Without a device the builder takes no asset set until a new builder is installed.
    builder->setDevice(nullptr);
}

}  // namespace sproutfall::clipweaveView

// The factory makes a new view at each call, so no state carries over between visits.
SPROUTFALL_SCENE_REGISTRATION(Blank) {
    registry.addViewScene(sproutfall::context::ViewSceneKind::Blank,
                          [] { return std::make_shared<sproutfall::clipweaveView::BlankClipweaveView>(); });
}
