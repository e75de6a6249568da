/*
 * Creates a display for one marker, attaches it to the effect layer and keeps it in step with the
 * marker. The operator is absorbed through the metadata table before run uses it, and draw relies
 * on the display that run made. Place, visibility and frame are refreshed in draw, while the scale
 * is set once.
 */
#include "sproutfall/scene/battle/effect/TutorialEffectClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

using clipweave::display::Container;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(TutorialEffectClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &TutorialEffectClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &TutorialEffectClipweaveView::run))

TutorialEffectClipweaveView::TutorialEffectClipweaveView(platform::gpu::SpritePtr effectLayer_,
                                                         std::shared_ptr<EffectPeek> peek_,
                                                         std::shared_ptr<EffectObject> effectObject_)
    : effectLayer(std::move(effectLayer_)), peek(std::move(peek_)), effectObject(std::move(effectObject_)) {
    // The marker holds nothing of this view, but the view must not keep the marker past its removal.
    gear.releaseTask([this] {
        peek = nullptr;
        effectObject = nullptr;
        gpuOperator = nullptr;
    });
}

void TutorialEffectClipweaveView::run() {
    // The cast gives null when the created object is not a Container, and the check below turns
    // that into an error naming the resource before anything is attached.
    effectDisplay = std::dynamic_pointer_cast<Container>(gpuOperator->create(Resolver::TutorialEffect));
    if (!effectDisplay)
        throw std::runtime_error(std::string("the display of ") + Resolver::TutorialEffect +
                                 " is not of the kind its view expects");
    const auto& at = peek->getPoint();
    effectDisplay->setPosition(at.x, at.y);
    // Size must be settled before this point, since draw does not read it again: 50 gives a scale
    // of 0.5 for the marker's whole life.
    effectDisplay->setScaleX(effectObject->size / 100);
    effectDisplay->setScaleY(effectObject->size / 100);
    effectLayer->addChild(effectDisplay);
    auto display = effectDisplay;
    // This display was created for the marker and not borrowed, so it is taken off its parent
    // instead of being handed back.
    gear.disposeTask([display] { display->removeFromParent(true); }, LATTIX_POS);
}

void TutorialEffectClipweaveView::draw() {
    // After release the peek and the effect object are both gone, and this one test guards the
    // uses of both.
    if (!peek) return;
    const auto& at = peek->getPoint();
    effectDisplay->setPosition(at.x, at.y);
    effectDisplay->setVisible(effectObject->visible);
    effectDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::effect
