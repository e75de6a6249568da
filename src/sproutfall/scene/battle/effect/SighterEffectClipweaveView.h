#pragma once
// The picture of the warning marker on a bomb or shot: centred on the object, sized to its hit
// circle, at the frame the marker's clip is on.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::effect {

class SighterEffect;
class SighterEffectPeek;

class SighterEffectClipweaveView : public lattix::core::GearHolderImpl {
public:
    SighterEffectClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<SighterEffectPeek> peek_,
                               std::shared_ptr<SighterEffect> marker_);

    void run();
    void pointUpdate();
    void draw();

    std::string toString() const override { return "[object SighterEffectClipweaveView]"; }

    std::shared_ptr<SighterEffectPeek> peek;
    platform::gpu::SpritePtr layer;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<SighterEffect> marker;
    std::shared_ptr<clipweave::display::Container> effectDisplay;
};

}  // namespace sproutfall::scene::battle::effect
