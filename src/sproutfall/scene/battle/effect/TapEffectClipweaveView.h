#pragma once
// The picture of the burst where a touch lands: four copies of the authored quarter, turned by
// quarter turns about the touch point.
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Animation;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::effect {

class EffectObject;
class EffectPeek;

class TapEffectClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(TapEffectClipweaveView)
public:
    static constexpr int COPIES = 4;

    TapEffectClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<EffectPeek> peek_,
                           std::shared_ptr<EffectObject> effect_);

    void run();
    void draw();

    std::string toString() const override { return "[object TapEffectClipweaveView]"; }

    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<EffectObject> effectObject;
    platform::gpu::SpritePtr layer;
    std::vector<std::shared_ptr<clipweave::display::Animation>> effectDisplay;
};

}  // namespace sproutfall::scene::battle::effect
