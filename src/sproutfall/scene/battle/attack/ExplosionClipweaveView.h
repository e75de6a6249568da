#pragma once
// Draws one blast where it went off, scaled to its radius (the picture is authored at a radius of
// 50), showing the blast's clip frame each draw. A plain object: the battle view makes it with its
// display builder and ends it with dispose().
#include <memory>

#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/display/Container.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::attack {

class ExplosionSetup;
class ExplosionViewPeek;

class ExplosionClipweaveView {
public:
    static constexpr const char* CLIP_KEY = "Effect\\texture\\Explosion";

    ExplosionClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<ExplosionViewPeek> peek_,
                           const std::shared_ptr<ExplosionSetup>& setup,
                           std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_);

    void draw();
    // Gives the picture back to the pool; a second call does nothing.
    void dispose();

    platform::gpu::SpritePtr layer;
    std::shared_ptr<ExplosionViewPeek> peek;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> explosionDisplay;
};

}  // namespace sproutfall::scene::battle::attack
