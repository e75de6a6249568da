/*
 * Puts one picture at the origin of the given layer when run is called, and ties its removal to
 * the disposal of the view.
 */
#include "sproutfall/scene/battle/ui/AdvertisementClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"

namespace sproutfall::scene::battle::ui {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(AdvertisementClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &AdvertisementClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &AdvertisementClipweaveView::run))

void AdvertisementClipweaveView::run() {
    advertisementDisplay = gpuOperator->getObject(CLIP_KEY);
    advertisementDisplay->setVisible(true);
    advertisementDisplay->setPosition(0, 0);
    layer->addChild(advertisementDisplay);
    // The task holds the display itself, not the view's member, so it removes this very picture
    // even if the member has changed by then.
    auto shown = advertisementDisplay;
    gear.disposeTask([shown] { shown->removeFromParent(true); }, LATTIX_POS);
}

}  // namespace sproutfall::scene::battle::ui
