#pragma once
// Draws the aiming cone: pivoted at its bottom centre on the player point, turned to the aim,
// as wide as the cone's spread and showing a narrower frame the tighter the cone; hidden while
// the cone is down.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::attack {

class LineOfFire;
class LineOfFirePeek;

class LineOfFireClipweaveView : public lattix::core::GearHolderImpl {
public:
    static constexpr const char* CLIP_KEY = Resolver::LineOfFire;

    LineOfFireClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<LineOfFirePeek> peek,
                            std::shared_ptr<LineOfFire> lineOfFire_);

    void run();
    void draw();
    // The frame for a half-angle: 29 for a closed cone, lower frames for wider ones.
    static int frameFor(double aimingAngle);

    std::string toString() const override { return "[object LineOfFireClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<LineOfFirePeek> lineOfFirePeek;
    // The aim behind the peek, for the three values the cone follows.
    std::shared_ptr<LineOfFire> lineOfFire;
    double length;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Animation> lineOfFireDisplay;
};

}  // namespace sproutfall::scene::battle::attack
