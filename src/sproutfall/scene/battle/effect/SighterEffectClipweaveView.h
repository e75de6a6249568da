#pragma once
// The picture of the warning marker on a bomb or shot. Not built yet: it keeps its marker and
// draws nothing; the picture comes with the sight markers.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::effect {

class SighterEffect;
class SighterEffectPeek;

class SighterEffectClipweaveView : public lattix::core::GearHolderImpl {
public:
    SighterEffectClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<SighterEffectPeek> peek_,
                               std::shared_ptr<SighterEffect> marker_)
        : layer(std::move(layer_)), peek(std::move(peek_)), marker(std::move(marker_)) {}

    void draw() {}

    std::string toString() const override { return "[object SighterEffectClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<SighterEffectPeek> peek;
    std::shared_ptr<SighterEffect> marker;
};

}  // namespace sproutfall::scene::battle::effect
