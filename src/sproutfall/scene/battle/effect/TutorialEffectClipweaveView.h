#pragma once
// The picture of one tutorial marker: a display of its own (not pooled) at the marker's point,
// shown while the marker is visible, at the frame of the marker's clip. No mirror, rotation or
// height.
#include <memory>
#include <string>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::effect {

class EffectObject;
class EffectPeek;

class TutorialEffectClipweaveView : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(TutorialEffectClipweaveView)
public:
    TutorialEffectClipweaveView(platform::gpu::SpritePtr effectLayer_, std::shared_ptr<EffectPeek> peek_,
                                std::shared_ptr<EffectObject> effectObject_);

    void run();
    void draw();

    std::string toString() const override { return "[object TutorialEffectClipweaveView]"; }

    platform::gpu::SpritePtr effectLayer;
    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<EffectObject> effectObject;
    std::shared_ptr<clipweave::display::Container> effectDisplay;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
};

}  // namespace sproutfall::scene::battle::effect
