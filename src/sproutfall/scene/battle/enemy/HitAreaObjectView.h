#pragma once
// What the views of the targets that hold arrows (walking enemies, bamboo blocks, bosses) show the
// battle view: the container placed where the target is drawn, and inside it, above the picture,
// the layer into which the battle view puts the arrows stuck in the target, so that they move and
// are sorted with it.
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::enemy {

class HitAreaObjectView {
public:
    virtual ~HitAreaObjectView() = default;
    // Once per drawn frame.
    virtual void draw() = 0;

    platform::gpu::SpritePtr inner;
    // Goes with the view.
    platform::gpu::SpritePtr bowLayer;
};

}  // namespace sproutfall::scene::battle::enemy
