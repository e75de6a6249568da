#pragma once
// The picture of one direction effect or debris piece. Not built yet: it keeps its effect and the
// view of the object that holds it and draws nothing; the pictures come with the effects.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::enemy {
class HitAreaObjectView;
}

namespace sproutfall::scene::battle::effect {

class EffectObject;
class EffectPeek;

class EffectObjectClipweaveView : public lattix::core::GearHolderImpl {
public:
    EffectObjectClipweaveView(platform::gpu::SpritePtr effectLayer_, std::shared_ptr<EffectPeek> peek_,
                              std::shared_ptr<EffectObject> effectObject_,
                              std::shared_ptr<enemy::HitAreaObjectView> enemy_)
        : effectLayer(std::move(effectLayer_)),
          peek(std::move(peek_)),
          effectObject(std::move(effectObject_)),
          enemy(std::move(enemy_)) {}

    void draw() {}

    std::string toString() const override { return "[object EffectObjectClipweaveView]"; }

    platform::gpu::SpritePtr effectLayer;
    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<EffectObject> effectObject;
    // The view of the object the effect is held on; none when it is not held.
    std::shared_ptr<enemy::HitAreaObjectView> enemy;
};

}  // namespace sproutfall::scene::battle::effect
