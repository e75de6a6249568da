#pragma once
// What the views of the targets that hold arrows (walking enemies, bamboo blocks, bosses) show the
// battle view: the container placed where the target is drawn, and inside it, above the picture,
// the layer into which the battle view puts the arrows stuck in the target, so that they move and
// are sorted with it. It also holds the look they copy from their target and builds what they all
// show alike: the shadow, the container, the target's picture and the arrow layer.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gpu/Sprite.h"
#include "sproutfall/scene/battle/enemy/EnemyClassKind.h"

namespace lattix::core {
class Gear;
}
namespace sproutfall::clipweave::display {
class Animation;
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display

namespace sproutfall::scene::battle::enemy {

class HitAreaObjectView {
public:
    virtual ~HitAreaObjectView() = default;
    // Once per drawn frame.
    virtual void draw() = 0;

    // The battle view's enemy-shadow layer.
    platform::gpu::SpritePtr shadowLayer;
    // Copied from the target when the view is made.
    EnemyClassKind::Index enemyKind;
    int32_t displayReverse;
    double shadowScale;
    // The target's shadow on the ground.
    std::shared_ptr<clipweave::display::Animation> shadowDisplay;
    platform::gpu::SpritePtr inner;
    // Goes with the view.
    platform::gpu::SpritePtr bowLayer;

protected:
    HitAreaObjectView(platform::gpu::SpritePtr shadowLayer_, EnemyClassKind::Index enemyKind_, int32_t displayReverse_,
                      double shadowScale_)
        : shadowLayer(std::move(shadowLayer_)),
          enemyKind(enemyKind_),
          displayReverse(displayReverse_),
          shadowScale(shadowScale_) {}

    // The shadow, from the pool, on the shadow layer: sized once, so later changes of the target's
    // hit circle do not resize it. Given back to the pool when the view is disposed.
    void buildShadow(lattix::core::Gear& gear, const std::shared_ptr<clipweave::display::ExtendedGpuOperator>& builder,
                     double scale);
    // The container on the entity layer, the target's picture from the pool under its atlas key
    // in it, scaled, and the arrow layer above the picture; the picture. Disposal takes them away
    // in the reverse order.
    std::shared_ptr<clipweave::display::Container> buildPicture(
        lattix::core::Gear& gear, const std::shared_ptr<clipweave::display::ExtendedGpuOperator>& builder,
        const platform::gpu::SpritePtr& entityLayer, const std::string& key, double scaleX, double scaleY);
};

}  // namespace sproutfall::scene::battle::enemy
