#pragma once
// The picture of one direction effect or debris piece on its layer of the battle view; an arrow
// goes into the arrow layer of the view of the target it sticks in, and moves and sorts with it.
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Sprite.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display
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
                              std::shared_ptr<enemy::HitAreaObjectView> enemy_);

    // Builds the display and puts it in place; run when the battle view adds this view.
    void run();
    void draw();

    // The atlas key of the effect's picture, and whether it is taken from the pool (the other
    // pictures are built fresh).
    static std::string displayKeyOf(const EffectObject& effect);
    static bool isPooled(const EffectObject& effect);

    std::string toString() const override { return "[object EffectObjectClipweaveView]"; }

    platform::gpu::SpritePtr effectLayer;
    std::shared_ptr<EffectPeek> peek;
    std::shared_ptr<EffectObject> effectObject;
    // The view of the object the effect is held on; none when it is not held.
    std::shared_ptr<enemy::HitAreaObjectView> enemy;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<clipweave::display::Container> directionEffectDisplay;

private:
    bool isArrow() const;
    // The arrow layer it sits in, or none when it is not an arrow or its target has no view.
    platform::gpu::SpritePtr arrowLayer() const;
};

}  // namespace sproutfall::scene::battle::effect
