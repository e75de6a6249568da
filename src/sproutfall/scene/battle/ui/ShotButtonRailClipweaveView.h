#pragma once
// The still picture of the shot button's track around the player: two mirrored halves of one
// clip, centred on the player point.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::ui {

class ShotButtonRailClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(ShotButtonRailClipweaveView)
public:
    static constexpr const char* CLIP_KEY = Resolver::ShotButtonRail;

    explicit ShotButtonRailClipweaveView(platform::gpu::SpritePtr layer_);

    void run();

    std::string toString() const override { return "[object ShotButtonRailClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    platform::gpu::DisplayObjectPtr leftRail;
    platform::gpu::DisplayObjectPtr rightRail;
};

}  // namespace sproutfall::scene::battle::ui
