/*
 * Puts the battle's opening clip on its layer and keeps it on the frame the peek reports. run()
 * borrows the clip and registers its return, and each draw() then passes on the current frame. The
 * view keeps no time of its own, so the picture advances only when the animation behind the peek
 * does.
 */
#include "sproutfall/scene/battle/effect/BattleStartAnimeClipweaveView.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimePeek.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

BattleStartAnimeClipweaveView::BattleStartAnimeClipweaveView(platform::gpu::SpritePtr layer_,
                                                             std::shared_ptr<BattleStartAnimePeek> peek_)
    : peek(std::move(peek_)), layer(std::move(layer_)) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] { peek = nullptr; });
}

void BattleStartAnimeClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    auto builder = gpuOperator;
    effectDisplay = builder->getObjectAs<Container>(Resolver::BattleStart);
    auto display = effectDisplay;
    gear.disposeTask([builder, display] { builder->releaseObject(Resolver::BattleStart, display); }, LATTIX_POS);
    display->setVisible(true);
    display->setPosition(0, 0);
    layer->addChild(display);
}

void BattleStartAnimeClipweaveView::draw() {
    // The display is null until run() has fetched it, and the peek is null once the release task
    // has run; either way nothing is drawn.
    if (effectDisplay && peek) effectDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::effect
