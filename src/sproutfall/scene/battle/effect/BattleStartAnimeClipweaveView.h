#pragma once
// The picture of the animation that opens a battle, drawn from its layer's origin at the frame its
// logic clip is on.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::effect {

class BattleStartAnimePeek;

class BattleStartAnimeClipweaveView : public lattix::core::GearHolderImpl {
public:
    BattleStartAnimeClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<BattleStartAnimePeek> peek_);

    void run();
    void draw();

    std::string toString() const override { return "[object BattleStartAnimeClipweaveView]"; }

    std::shared_ptr<BattleStartAnimePeek> peek;
    platform::gpu::SpritePtr layer;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> effectDisplay;
};

}  // namespace sproutfall::scene::battle::effect
