/*
 * Builds one burst from several borrowed displays and steps them together. The metadata table
 * names the operator to absorb and the run handler; run then places the displays, and draw gives
 * them one shared frame.
 */
#include "sproutfall/scene/battle/effect/TapEffectClipweaveView.h"

#include <numbers>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Animation;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(TapEffectClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &TapEffectClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &TapEffectClipweaveView::run))

TapEffectClipweaveView::TapEffectClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<EffectPeek> peek_,
                                               std::shared_ptr<EffectObject> effect_)
    : peek(std::move(peek_)), effectObject(std::move(effect_)), layer(std::move(layer_)) {
    // The burst holds nothing of this view, but the view must not keep the burst past its removal.
    gear.releaseTask([this] {
        peek = nullptr;
        effectObject = nullptr;
    });
}

void TapEffectClipweaveView::run() {
    auto builder = gpuOperator;
    for (int i = 0; i < COPIES; ++i) {
        // The copies differ in rotation alone: i = 0, 1, 2, 3 gives 0, 90, 180 and 270 degrees,
        // closing the circle.
        auto display = builder->getObjectAs<Animation>(Resolver::TapEffect);
        // One dispose task per copy, each holding its own display, so that the four go back to the
        // operator separately.
        gear.disposeTask([builder, display] { builder->releaseObject(Resolver::TapEffect, display); }, LATTIX_POS);
        display->setVisible(true);
        // Size and place are read just here; a later change to the effect would not reach the
        // picture.
        display->setScaleX(effectObject->size / 100);
        display->setScaleY(effectObject->size / 100 * effectObject->displayReverse);
        layer->addChild(display);
        display->setPosition(effectObject->point.x, effectObject->point.y);
        display->setRotation(i * std::numbers::pi / 2);
        effectDisplay.push_back(display);
    }
}

void TapEffectClipweaveView::draw() {
    // Once the release task has let go of the burst, there is no frame left to read.
    if (!peek) return;
    for (auto& display : effectDisplay) display->draw(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::effect
