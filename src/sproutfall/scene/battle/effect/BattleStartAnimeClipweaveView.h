#pragma once
// The picture of the animation that opens a battle. Not built yet: it keeps the animation and
// draws nothing; the picture comes with the start animation.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::effect {

class BattleStartAnimePeek;

class BattleStartAnimeClipweaveView : public lattix::core::GearHolderImpl {
public:
    BattleStartAnimeClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<BattleStartAnimePeek> peek_)
        : layer(std::move(layer_)), peek(std::move(peek_)) {}

    void draw() {}

    std::string toString() const override { return "[object BattleStartAnimeClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<BattleStartAnimePeek> peek;
};

}  // namespace sproutfall::scene::battle::effect
