/*
 * Keeps the button's display container in step with its logic: run fetches the container and
 * places it, and every draw copies the current point and clip frame from the peek. Nothing is
 * cached between draws, so the logic's update decides what is shown. A draw needs run to have made
 * the container.
 */
#include "sproutfall/scene/battle/ui/ShotButtonClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"

namespace sproutfall::scene::battle::ui {

using clipweave::display::Container;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(ShotButtonClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &ShotButtonClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &ShotButtonClipweaveView::run))

ShotButtonClipweaveView::ShotButtonClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<ShotButtonPeek> peek_,
                                                 std::shared_ptr<ShotButton> button)
    : layer(std::move(layer_)), peek(std::move(peek_)), shotButton(std::move(button)) {
    // Both pointers share ownership of the logic object, so they are dropped on release. No draw
    // may follow, since it reads through peek.
    gear.releaseTask([this] {
        peek = nullptr;
        shotButton = nullptr;
    });
}

void ShotButtonClipweaveView::run() {
    auto builder = gpuOperator;
    shotButtonDisplay = builder->getObjectAs<Container>(ShotButton::CLIP_KEY);
    auto knob = shotButtonDisplay;
    gear.disposeTask([builder, knob] { builder->releaseObject(ShotButton::CLIP_KEY, knob); }, LATTIX_POS);
    shotButtonDisplay->setVisible(true);
    layer->addChild(shotButtonDisplay);
    const auto& at = peek->getPoint();
    shotButtonDisplay->setPosition(at.x, at.y);
}

void ShotButtonClipweaveView::draw() {
    const auto& at = peek->getPoint();
    shotButtonDisplay->setPosition(at.x, at.y);
    // The frame is applied only here; run sets just the position, so the container takes the logic
    // clip's frame at the first draw.
    shotButtonDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::ui
