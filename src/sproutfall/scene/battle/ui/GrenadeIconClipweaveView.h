#pragma once
// The mark beside the player that a stun grenade is in stock: shown from the start when the
// grenade is unlocked, hidden when the flick has used it up.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/attack/FlickAttackViewOrder.h"

namespace sproutfall::clipweave::display {
class ExtendedGpuOperator;
}
namespace sproutfall::scene::battle::attack {
class FlickAttack;
class FlickAttackPeek;
}  // namespace sproutfall::scene::battle::attack

namespace sproutfall::scene::battle::ui {

class GrenadeIconClipweaveView : public lattix::core::GearHolderImpl, public attack::FlickAttackViewOrder {
    LATTIX_GEAR_META(GrenadeIconClipweaveView)
public:
    static constexpr const char* CLIP_KEY = Resolver::GrenedeIcon;

    GrenadeIconClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<attack::FlickAttackPeek> peek,
                             std::shared_ptr<attack::FlickAttack> flick);

    void run();
    void callGrenadeIconVisible(bool visible) override;

    std::string toString() const override { return "[object GrenadeIconClipweaveView]"; }

    platform::gpu::SpritePtr layer;
    std::shared_ptr<attack::FlickAttack> flickAttack;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    platform::gpu::DisplayObjectPtr grenadeIconDisplay;
};

}  // namespace sproutfall::scene::battle::ui
