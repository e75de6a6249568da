#pragma once
// The picture of one caption, a plain object: built where the caption starts, it only plays the
// caption's frames, never mirrored, and goes back to its pool with dispose().
#include <memory>
#include <string>

#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::effect {

class ComboEffect;
class EffectPeek;

class ComboEffectClipweaveView {
public:
    ComboEffectClipweaveView(platform::gpu::SpritePtr effectLayer_, std::shared_ptr<EffectPeek> peek_,
                             std::shared_ptr<ComboEffect> effectObject_,
                             std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_);

    void draw();
    // Takes the picture off its layer and back to the pool; a second call does nothing.
    void dispose();

    platform::gpu::SpritePtr effectLayer;
    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<ComboEffect> effectObject;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::string key;
    std::shared_ptr<clipweave::display::Container> effectDisplay;
};

}  // namespace sproutfall::scene::battle::effect
