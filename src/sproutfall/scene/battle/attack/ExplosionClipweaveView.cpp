/*
 * Borrows the explosion's display from the pool, then places and scales it once in the
 * constructor. After that draw() only passes on the current clip frame. The display is handed back
 * in dispose() and not by a destructor, so the owner must call it before dropping the view.
 */
#include "sproutfall/scene/battle/attack/ExplosionClipweaveView.h"

#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"

namespace sproutfall::scene::battle::attack {

ExplosionClipweaveView::ExplosionClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer_,
                                               std::shared_ptr<ExplosionViewPeek> peek_,
                                               std::shared_ptr<ExplosionSetup> setup_,
                                               std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_)
    : layer(std::move(layer_)), peek(std::move(peek_)), setup(std::move(setup_)), gpuOperator(std::move(gpuOperator_)) {
    // Tested before a display is taken from the pool, so a refused shape leaves nothing borrowed.
    if (setup->shape.index() != AttackShape::Circle) throw std::runtime_error("未対応");
    // For example, a radius of 100 gives a scale of 100 * 2 / 200 * 2 = 2.
    const double r = AttackShape::radiusOf(setup->shape);
    display = gpuOperator->getObjectAs<clipweave::display::Container>(Resolver::EffectExplosion);
    layer->addChild(display);
    // The picture is a blast of radius 50: r / 50 on both axes.
    display->setScale(r * 2 / 200 * 2);
    // The centre never moves: read once.
    const platform::geom::Point& at = peek->getPoint();
    display->setPosition(at.x, at.y);
}

void ExplosionClipweaveView::draw() {
    if (display) display->update(peek->getCurrentFrame());
}

// Clearing display marks the view as finished: a second release is skipped, and a late draw() does
// nothing.
void ExplosionClipweaveView::dispose() {
    if (!display) return;
    gpuOperator->releaseObject(Resolver::EffectExplosion, display);
    display = nullptr;
}

}  // namespace sproutfall::scene::battle::attack
