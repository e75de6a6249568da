/*
 * Shows the aim as a cone picture whose turn, width and frame are copied from LineOfFire at each
 * draw(). run() has to come first: it borrows the clip, hangs it on the layer and fixes its pivot,
 * place and height. After that only visibility, horizontal scale, rotation and frame change.
 */
#include "sproutfall/scene/battle/attack/LineOfFireClipweaveView.h"

#include <cmath>
#include <numbers>

#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::attack {

using clipweave::display::Animation;
using clipweave::display::ExtendedGpuOperator;

namespace {
constexpr double kDegree = std::numbers::pi / 180;
}

LineOfFireClipweaveView::LineOfFireClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<LineOfFirePeek> peek,
                                                 std::shared_ptr<LineOfFire> lineOfFire_)
    : layer(std::move(layer_)),
      lineOfFirePeek(std::move(peek)),
      lineOfFire(std::move(lineOfFire_)),
      length(lineOfFire->length) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] {
        gpuOperator = nullptr;
        lineOfFirePeek = nullptr;
        lineOfFire = nullptr;
    });
}

// Rounds to the nearest of 30 steps: 40 degrees gives 29 - 15 = 14. A full 80 would give -1, but
// LineOfFire narrows the cone in the same update that opens it.
int LineOfFireClipweaveView::frameFor(double aimingAngle) {
    return 29 - int(std::floor(30 * aimingAngle / (80 * kDegree) + 0.5));
}

void LineOfFireClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    auto builder = gpuOperator;
    lineOfFireDisplay = builder->getObjectAs<Animation>(CLIP_KEY);
    auto cone = lineOfFireDisplay;
    // The task holds its own pointers, so returning the clip does not depend on members the
    // release task clears.
    gear.disposeTask([builder, cone] { builder->releaseObject(CLIP_KEY, cone); }, LATTIX_POS);
    lineOfFireDisplay->draw(1);
    layer->addChild(lineOfFireDisplay);
    // Pointing up from the player: the pivot is the picture's bottom centre.
    lineOfFireDisplay->setPivotX(lineOfFireDisplay->texture()->width() / 2);
    lineOfFireDisplay->setPivotY(lineOfFireDisplay->texture()->height());
    lineOfFireDisplay->setPosition(util::BattleConstant::PLAYER_POINT.x, util::BattleConstant::PLAYER_POINT.y);
    lineOfFireDisplay->setScaleX(length / 100);
    lineOfFireDisplay->setScaleY(length / 80);
    lineOfFireDisplay->setRotation(0);
}

void LineOfFireClipweaveView::draw() {
    const LineOfFire& aim = *lineOfFire;
    lineOfFireDisplay->setVisible(aim.visibleState);
    if (!aim.visibleState) return;
    // The extra half degree keeps a closed cone from shrinking to zero width.
    lineOfFireDisplay->setScaleX((aim.aimingAngle + 0.5 * kDegree) * length / 100);
    // The picture points up at rotation 0 while an upward aim is -pi/2, hence the added quarter
    // turn.
    lineOfFireDisplay->setRotation(aim.angle + std::numbers::pi / 2);
    lineOfFireDisplay->draw(frameFor(aim.aimingAngle));
}

}  // namespace sproutfall::scene::battle::attack
