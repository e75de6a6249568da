/*
 * Takes the icon clip from the GPU operator in the run step, places it at the flick's icon point
 * and adds it to the layer. After that only its visibility changes, through the view-order call,
 * which needs run to have set the display object first.
 */
#include "sproutfall/scene/battle/ui/GrenadeIconClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"

namespace sproutfall::scene::battle::ui {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(GrenadeIconClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &GrenadeIconClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &GrenadeIconClipweaveView::run))

GrenadeIconClipweaveView::GrenadeIconClipweaveView(platform::gpu::SpritePtr layer_,
                                                   std::shared_ptr<attack::FlickAttackPeek>,
                                                   std::shared_ptr<attack::FlickAttack> flick)
    : layer(std::move(layer_)), flickAttack(std::move(flick)) {
    // The flick holds this view as its view order: let go of it once this view is gone.
    gear.releaseTask([this] { flickAttack = nullptr; });
}

void GrenadeIconClipweaveView::run() {
    auto builder = gpuOperator;
    grenadeIconDisplay = builder->getObject(CLIP_KEY);
    auto icon = grenadeIconDisplay;
    // The task holds its own copies of the builder and the icon, so the clip goes back to the
    // operator it came from whatever the members hold by then.
    gear.disposeTask([builder, icon] { builder->releaseObject(CLIP_KEY, icon); }, LATTIX_POS);
    grenadeIconDisplay->setPosition(flickAttack->iconPoint.x, flickAttack->iconPoint.y);
    layer->addChild(grenadeIconDisplay);
    // The flick's possession value decides the first state: 0 starts hidden, anything else starts
    // shown.
    grenadeIconDisplay->setVisible(flickAttack->flickAttackPossession != 0);
}

void GrenadeIconClipweaveView::callGrenadeIconVisible(bool visible) { grenadeIconDisplay->setVisible(visible); }

}  // namespace sproutfall::scene::battle::ui
