/*
 * Builds the track once in the run step from two objects of the same clip and has no draw step, as
 * the player point it sits on is a constant.
 */
#include "sproutfall/scene/battle/ui/ShotButtonRailClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::ui {

using lattix::core::GearDispatcherKind;
using util::BattleConstant;

LATTIX_GEAR_META_TABLE(ShotButtonRailClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &ShotButtonRailClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &ShotButtonRailClipweaveView::run))

ShotButtonRailClipweaveView::ShotButtonRailClipweaveView(platform::gpu::SpritePtr layer_) : layer(std::move(layer_)) {}

void ShotButtonRailClipweaveView::run() {
    // The halves never change and never go back to the pool: they leave with the view.
    auto place = [this](double scaleX) {
        auto half = gpuOperator->getObject(CLIP_KEY);
        half->setVisible(true);
        half->setPosition(BattleConstant::PLAYER_POINT.x, BattleConstant::PLAYER_POINT.y);
        // A scale of 1 keeps the half as drawn and -1 flips it about its own origin. Both origins
        // lie on the player point, so the flipped half covers the opposite side.
        half->setScaleX(scaleX);
        half->setScaleY(1);
        layer->addChild(half);
        // Each call registers its own task holding its own half, so both are removed even though
        // the lambda is shared.
        gear.disposeTask([half] { half->removeFromParent(true); }, LATTIX_POS);
        return half;
    };
    leftRail = place(1);
    rightRail = place(-1);
}

}  // namespace sproutfall::scene::battle::ui
