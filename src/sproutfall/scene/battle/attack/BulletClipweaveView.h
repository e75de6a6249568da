#pragma once
// The picture of one bullet on the battle view's bullet layer: a flying arrow rotated to its
// line, the spinning grenade on a loop of its own, and nothing for the laser, which is seen by
// its muzzle flash and rifle line. A child of the battle view, made in addBullet and removed in
// removeBullet; its display goes back to its pool when it is removed.
#include <memory>
#include <optional>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "sproutfall/clipweave/Playhead.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/scene/battle/attack/BulletSetup.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::attack {

class BulletClipweaveView : public lattix::core::GearHolderImpl {
public:
    // The grenade's own loop over the frames of its picture.
    static constexpr int32_t GRENADE_LOOP_FIRST_FRAME = 1;
    static constexpr int32_t GRENADE_LOOP_LAST_FRAME = 19;

    // Its set-up runs when the battle view adds it as a child: a bullet that is not a line fails
    // there with "未対応".
    BulletClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer_,
                        std::shared_ptr<BulletViewPeek> peek_, std::shared_ptr<BulletSetup> setup_);

    // Every drawn frame: the picture at the bullet's current point; the grenade turns one frame.
    void draw();

    std::shared_ptr<platform::gpu::DisplayObjectContainer> layer;
    std::shared_ptr<BulletViewPeek> peek;
    std::shared_ptr<BulletSetup> setup;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    // None for the laser.
    std::shared_ptr<clipweave::display::Animation> display;
    // The grenade's.
    std::optional<clipweave::Playhead> playhead;

private:
    void setUp();
    void take(const std::string& key);
};

}  // namespace sproutfall::scene::battle::attack
