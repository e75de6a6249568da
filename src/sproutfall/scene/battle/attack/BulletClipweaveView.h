#pragma once
// Draws one bullet at its current point: the flying grenade playing its spin, or an arrow turned to
// its line; the rifle shot has no picture of its own (its flash and line are effects).
#include <memory>
#include <optional>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/Playhead.h"
#include "sproutfall/clipweave/display/Animation.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::attack {

class BulletSetup;
class BulletViewPeek;

class BulletClipweaveView : public lattix::core::GearHolderImpl {
public:
    static constexpr const char* GRENADE_KEY = "Grenede\\texture\\Grenede";
    static constexpr const char* ARROW_KEY = "FlyingBow\\texture\\FlyingBow";
    // The grenade's spin: frames 1 to 19, looping.
    static constexpr int GRENADE_LAST_FRAME = 19;

    BulletClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<BulletViewPeek> peek_,
                        std::shared_ptr<BulletSetup> setup_);

    void run();
    void draw();

    std::string toString() const override { return "[object BulletClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<BulletViewPeek> peek;
    std::shared_ptr<BulletSetup> setup;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    // None for the rifle shot.
    std::shared_ptr<clipweave::display::Animation> bulletDisplay;
    // The grenade's own spin.
    std::optional<clipweave::Playhead> playhead;
};

}  // namespace sproutfall::scene::battle::attack
