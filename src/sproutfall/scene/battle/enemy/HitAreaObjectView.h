#pragma once
// What the views of walking enemies, bamboo blocks and bosses share with the battle view: a layer
// inside the view's placed container, above the picture, into which the battle view puts the
// arrows that stick in the object, so that they move and are sorted with it.
#include "platform/gpu/Sprite.h"

namespace sproutfall::scene::battle::enemy {

class HitAreaObjectView {
public:
    virtual ~HitAreaObjectView() = default;
    virtual void draw() = 0;

    // The container placed at the object's drawn position, in the entity layer.
    platform::gpu::SpritePtr inner;
    // Inside `inner`, above the picture; gone with the view.
    platform::gpu::SpritePtr bowLayer;
};

}  // namespace sproutfall::scene::battle::enemy
