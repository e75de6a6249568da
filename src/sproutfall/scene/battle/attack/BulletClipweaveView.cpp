/*
 * Shows a bullet through an animation borrowed from the GPU operator. setUp chooses the clip by
 * display kind, puts it on the layer and draws once; each later draw copies the peeked position
 * and, for the grenade, steps a looping playhead. A laser borrows nothing, so display stays null
 * and draw returns at once.
 */
#include "sproutfall/scene/battle/attack/BulletClipweaveView.h"

#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/Section.h"
#include "sproutfall/clipweave/SectionKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"

namespace sproutfall::scene::battle::attack {

using clipweave::display::Animation;

BulletClipweaveView::BulletClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer_,
                                         std::shared_ptr<BulletViewPeek> peek_, std::shared_ptr<BulletSetup> setup_)
    : layer(std::move(layer_)), peek(std::move(peek_)), setup(std::move(setup_)) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { setUp(); }, LATTIX_POS);
    gear.releaseTask([this] { gpuOperator = nullptr; });
}

void BulletClipweaveView::setUp() {
    gpuOperator = gear.absorb<clipweave::display::ExtendedGpuOperator>(LATTIX_POS);
    if (setup->shape.index() != AttackShape::Line) throw std::runtime_error("未対応");
    switch (setup->displayKind) {
        // Returns before addChild, as there is no display to add.
        case BulletDisplayKind::Laser: return;
        case BulletDisplayKind::StunGrenade: {
            take(Resolver::Grenede);
            clipweave::util::SectionList loop{std::make_shared<clipweave::Section>(
                "loop", clipweave::SectionKind::loop(), GRENADE_LOOP_FIRST_FRAME, GRENADE_LOOP_LAST_FRAME)};
            playhead.emplace(std::move(loop));
            break;
        }
        case BulletDisplayKind::Arrow:
            take(Resolver::FlyingBow);
            display->setRotation(setup->angle);
            // The arrow is turned and drawn once here; without a playhead, later draws only move
            // it.
            display->draw(1);
            break;
    }
    layer->addChild(display);
    // Places the clip at the bullet straight away, and already uses up the grenade's first
    // playhead step.
    draw();
}

void BulletClipweaveView::take(const std::string& key) {
    display = gpuOperator->getObjectAs<Animation>(key);
    display->setScale(1);
    // Local copies let the dispose task return the same object under the same key, whatever the
    // release task has done to gpuOperator.
    auto builder = gpuOperator;
    auto shown = display;
    gear.disposeTask([builder, shown, key] { builder->releaseObject(key, shown); }, LATTIX_POS);
}

void BulletClipweaveView::draw() {
    if (!display) return;
    const platform::geom::Point& at = peek->getPoint();
    display->setPosition(at.x, at.y);
    if (playhead) {
        // The step comes before the drawing, so the frame shown is the one just reached.
        playhead->advanceFrame();
        display->draw(playhead->currentFrame);
    }
}

}  // namespace sproutfall::scene::battle::attack
