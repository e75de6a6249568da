/*
 * Shows one caption's picture, taken from a pool under the caption's display key and put on the
 * effect layer at construction. Each draw() passes the caption's current frame to that picture,
 * while scale and position stay as the constructor set them. dispose() hands it back, after which
 * draw() does nothing.
 */
#include "sproutfall/scene/battle/effect/ComboEffectClipweaveView.h"

#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Container;

// The key comes from the effectObject member because the parameter is already moved from; the
// member must stay declared before key.
ComboEffectClipweaveView::ComboEffectClipweaveView(
    platform::gpu::SpritePtr effectLayer_, std::shared_ptr<EffectPeek> peek_,
    std::shared_ptr<ComboEffect> effectObject_, std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_)
    : effectLayer(std::move(effectLayer_)),
      peek(std::move(peek_)),
      effectObject(std::move(effectObject_)),
      gpuOperator(std::move(gpuOperator_)),
      key(effectObject->displayKey()) {
    effectDisplay = gpuOperator->getObjectAs<Container>(key);
    // A pooled picture keeps its last user's placement: everything is set afresh.
    effectDisplay->setVisible(true);
    effectDisplay->setRotation(0);
    // Size is a percentage: 150 gives a scale of 1.5.
    effectDisplay->setScale(effectObject->size / 100);
    effectLayer->addChild(effectDisplay);
    // Where the caption started; whatever rise it shows is in its frames.
    effectDisplay->setPosition(effectObject->point.x, effectObject->point.y);
}

void ComboEffectClipweaveView::draw() {
    if (!effectDisplay) return;
    effectDisplay->update(peek->getCurrentFrame());
}

void ComboEffectClipweaveView::dispose() {
    if (effectDisplay) {
        effectDisplay->removeFromParent();
        gpuOperator->releaseObject(key, effectDisplay);
        effectDisplay = nullptr;
    }
    peek = nullptr;
    effectObject = nullptr;
}

}  // namespace sproutfall::scene::battle::effect
