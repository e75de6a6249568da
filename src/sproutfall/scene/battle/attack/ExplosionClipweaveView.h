#pragma once
// The picture of one explosion on the battle view's explosion layer: the blast's clip at its
// centre, scaled to its radius (the picture is authored for a radius of 50), showing the frame of
// the explosion's own clip each draw. A plain object that the battle view keeps by its peek and
// disposes in removeExplosion.
#include <memory>

#include "platform/gpu/DisplayObjectContainer.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/scene/battle/attack/ExplosionSetup.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::attack {

class ExplosionClipweaveView {
public:
    // Takes the blast's display from the pool onto the layer at the explosion's centre; a blast
    // that is not a circle fails with "未対応".
    ExplosionClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer_,
                           std::shared_ptr<ExplosionViewPeek> peek_, std::shared_ptr<ExplosionSetup> setup_,
                           std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_);
    ExplosionClipweaveView(const ExplosionClipweaveView&) = delete;
    ExplosionClipweaveView& operator=(const ExplosionClipweaveView&) = delete;

    // Shows the explosion's current clip frame.
    void draw();
    // Gives the display back to its pool; later calls do nothing.
    void dispose();

    std::shared_ptr<platform::gpu::DisplayObjectContainer> layer;
    std::shared_ptr<ExplosionViewPeek> peek;
    std::shared_ptr<ExplosionSetup> setup;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> display;
};

}  // namespace sproutfall::scene::battle::attack
