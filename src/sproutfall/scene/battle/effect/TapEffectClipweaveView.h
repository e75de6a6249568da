#pragma once
// The picture of the burst where a touch lands. Not built yet: it keeps its burst and draws
// nothing; the picture comes with the tap bursts.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::effect {

class EffectObject;
class EffectPeek;

class TapEffectClipweaveView : public lattix::core::GearHolderImpl {
public:
    TapEffectClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<EffectPeek> peek_,
                           std::shared_ptr<EffectObject> effect_)
        : layer(std::move(layer_)), peek(std::move(peek_)), effect(std::move(effect_)) {}

    void draw() {}

    std::string toString() const override { return "[object TapEffectClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<EffectObject> effect;
};

}  // namespace sproutfall::scene::battle::effect
