#include "sproutfall/scene/battle/tower/TowerClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/tower/Tower.h"

namespace sproutfall::scene::battle::tower {

using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(TowerClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &TowerClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &TowerClipweaveView::run))

TowerClipweaveView::TowerClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> towerLayer_,
                                       std::shared_ptr<TowerPeek> peek_, std::shared_ptr<Tower> tower_)
    : towerLayer(std::move(towerLayer_)),
      peek(std::move(peek_)),
      tower(std::move(tower_)),
      clipweaveScale(tower->clipweaveScale) {
    // The post holds this view as its order: the post goes when the view is let go.
    gear.releaseTask([this] {
        peek = nullptr;
        tower = nullptr;
    });
}

void TowerClipweaveView::run() {
    towerDisplay = gpuOperator->getObjectAs<clipweave::display::Animation>(Resolver::Tower);
    auto builder = gpuOperator;
    auto display = towerDisplay;
    // A display that went with its layer is not handed back: the pool must not give it out again.
    gear.disposeTask(
        [builder, display] {
            if (!display->isDisposed()) builder->releaseObject(Resolver::Tower, display);
        },
        LATTIX_POS);
    towerLayer->addChild(towerDisplay);
    towerDisplay->setPosition(tower->point.x, tower->point.y);
    towerDisplay->setScaleX(clipweaveScale);
    towerDisplay->setScaleY(clipweaveScale);
}

void TowerClipweaveView::draw() { towerDisplay->draw(peek->getCurrentFrame()); }

}  // namespace sproutfall::scene::battle::tower
