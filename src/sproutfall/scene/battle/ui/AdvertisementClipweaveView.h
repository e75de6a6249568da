#pragma once
// A placeholder picture for an advertisement on the battle screen: the player's clip at the
// layer's origin. No battle makes it.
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

class AdvertisementClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(AdvertisementClipweaveView)
public:
    static constexpr const char* CLIP_KEY = Resolver::Player;

    explicit AdvertisementClipweaveView(platform::gpu::SpritePtr layer_) : layer(std::move(layer_)) {}

    void run();

    std::string toString() const override { return "[object AdvertisementClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    platform::gpu::DisplayObjectPtr advertisementDisplay;
};

}  // namespace sproutfall::scene::battle::ui
