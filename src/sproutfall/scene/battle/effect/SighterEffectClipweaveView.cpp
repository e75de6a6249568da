/*
 * Shows a marker with a display borrowed from the operator. Its run step must come first, to fetch
 * the display and put it on the layer; from then on draw copies the marker's frame, place and size
 * to it.
 */
#include "sproutfall/scene/battle/effect/SighterEffectClipweaveView.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

SighterEffectClipweaveView::SighterEffectClipweaveView(platform::gpu::SpritePtr layer_,
                                                       std::shared_ptr<SighterEffectPeek> peek_,
                                                       std::shared_ptr<SighterEffect> marker_)
    : peek(std::move(peek_)), layer(std::move(layer_)), marker(std::move(marker_)) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The marker holds the view order that holds this view: let go of the marker once gone.
    gear.releaseTask([this] {
        peek = nullptr;
        marker = nullptr;
    });
}

void SighterEffectClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    auto builder = gpuOperator;
    effectDisplay = builder->getObjectAs<Container>(Resolver::SighterEffect);
    auto display = effectDisplay;
    // The display goes back under the same key it was taken with; the captured copies keep both
    // objects alive until then.
    gear.disposeTask([builder, display] { builder->releaseObject(Resolver::SighterEffect, display); }, LATTIX_POS);
    display->setVisible(true);
    layer->addChild(display);
}

void SighterEffectClipweaveView::pointUpdate() {
    effectDisplay->setPosition(marker->point.x, marker->point.y);
    // Size is a percentage: a hit radius of 20 gives 2 * 20 + 10 = 50, hence a scale of 0.5.
    effectDisplay->setScale(marker->size / 100);
}

void SighterEffectClipweaveView::draw() {
    // The peek and the marker are let go together, so this test also covers the marker that
    // pointUpdate reads.
    if (!effectDisplay || !peek) return;
    effectDisplay->update(peek->getCurrentFrame());
    pointUpdate();
}

}  // namespace sproutfall::scene::battle::effect
