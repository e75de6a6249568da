#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/tower/Tower.h"

namespace sproutfall::scene::battle::tower {

using clipweave::display::Animation;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(TowerClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &TowerClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &TowerClipweaveView::run))

TowerClipweaveView::TowerClipweaveView(platform::gpu::SpritePtr layer, std::shared_ptr<TowerPeek> peek_,
                                       std::shared_ptr<Tower> tower_)
    : towerLayer(std::move(layer)),
      peek(std::move(peek_)),
      tower(std::move(tower_)),
      clipweaveScale(tower->clipweaveScale) {
    // The post holds this view as its view order: let go of it once this view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        tower = nullptr;
    });
}

void TowerClipweaveView::run() {
    auto builder = gpuOperator;
    towerDisplay = builder->getObjectAs<Animation>(CLIP_KEY);
    auto post = towerDisplay;
    gear.disposeTask([builder, post] { builder->releaseObject(CLIP_KEY, post); }, LATTIX_POS);
    towerDisplay->setVisible(true);
    towerLayer->addChild(towerDisplay);
    towerDisplay->setPosition(tower->point.x, tower->point.y);
    towerDisplay->setScale(clipweaveScale);
}

void TowerClipweaveView::draw() { towerDisplay->draw(peek->getCurrentFrame()); }

}  // namespace sproutfall::scene::battle::tower
