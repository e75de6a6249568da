#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"

#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"

namespace sproutfall::scene::battle::attack {

using clipweave::display::Container;

ExplosionClipweaveView::ExplosionClipweaveView(platform::gpu::SpritePtr layer_,
                                               std::shared_ptr<ExplosionViewPeek> peek_,
                                               const std::shared_ptr<ExplosionSetup>& setup,
                                               std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_)
    : layer(std::move(layer_)), peek(std::move(peek_)), gpuOperator(std::move(gpuOperator_)) {
    explosionDisplay = gpuOperator->getObjectAs<Container>(CLIP_KEY);
    explosionDisplay->setVisible(true);
    layer->addChild(explosionDisplay);
    // Authored at a radius of 50: r x 2 / 200 x 2.
    explosionDisplay->setScale(setup->r / 50);
    const auto& at = peek->getPoint();
    explosionDisplay->setPosition(at.x, at.y);
}

void ExplosionClipweaveView::draw() {
    if (explosionDisplay) explosionDisplay->update(peek->getCurrentFrame());
}

void ExplosionClipweaveView::dispose() {
    if (!explosionDisplay) return;
    gpuOperator->releaseObject(CLIP_KEY, explosionDisplay);
    explosionDisplay = nullptr;
    peek = nullptr;
}

}  // namespace sproutfall::scene::battle::attack
