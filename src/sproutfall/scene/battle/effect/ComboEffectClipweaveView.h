#pragma once
// The picture of one caption, a plain object ended by dispose(). Not built yet: it keeps its
// caption and draws nothing; the pictures come with the captions.
#include <memory>

#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}

namespace sproutfall::scene::battle::effect {

class ComboEffect;
class EffectPeek;

class ComboEffectClipweaveView {
public:
    ComboEffectClipweaveView(platform::gpu::SpritePtr effectLayer_, std::shared_ptr<EffectPeek> peek_,
                             std::shared_ptr<ComboEffect> effectObject_,
                             std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator_)
        : effectLayer(std::move(effectLayer_)),
          peek(std::move(peek_)),
          effectObject(std::move(effectObject_)),
          gpuOperator(std::move(gpuOperator_)) {}

    void draw() {}
    void dispose() {
        peek = nullptr;
        effectObject = nullptr;
    }

    platform::gpu::SpritePtr effectLayer;
    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<ComboEffect> effectObject;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
};

}  // namespace sproutfall::scene::battle::effect
