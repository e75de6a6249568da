/*
 * Builds the display parts the target views share and registers, with each one, the task that
 * undoes it on disposal. Shadows and pictures are borrowed from a pool and must go back under the
 * key they were taken with, while the container and the arrow layer are created new and simply
 * removed. Both methods leave their results in the view's fields for later drawing.
 */
#include "sproutfall/scene/battle/enemy/HitAreaObjectView.h"

#include "lattix/core/Gear.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

// A pooled picture keeps its last user's transform: visibility and scales are set afresh.

void HitAreaObjectView::buildShadow(lattix::core::Gear& gear, const std::shared_ptr<ExtendedGpuOperator>& builder,
                                    double scale) {
    shadowDisplay = builder->getObjectAs<Animation>(Resolver::Shadow);
    // The task captures this copy and not the view, so it returns this very picture even if the
    // field changes later.
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(Resolver::Shadow, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(scale);
    shadowLayer->addChild(shadowDisplay);
}

std::shared_ptr<Container> HitAreaObjectView::buildPicture(lattix::core::Gear& gear,
                                                           const std::shared_ptr<ExtendedGpuOperator>& builder,
                                                           const platform::gpu::SpritePtr& entityLayer,
                                                           const std::string& key, double scaleX, double scaleY) {
    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    entityLayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    auto picture = builder->getObjectAs<Container>(key);
    gear.disposeTask([builder, key, picture] { builder->releaseObject(key, picture); }, LATTIX_POS);
    picture->setVisible(true);
    // The container carries the target's place, so the picture sits at its origin; an old offset
    // or rotation would shift it against the arrows.
    picture->setPosition(0, 0);
    picture->setRotation(0);
    picture->setScaleX(scaleX);
    picture->setScaleY(scaleY);
    inner->addChild(picture);

    // Added after the picture, so that arrows are drawn over it.
    bowLayer = platform::gpu::Sprite::create();
    inner->addChild(bowLayer);
    auto arrows = bowLayer;
    gear.disposeTask([arrows] { arrows->removeFromParent(true); }, LATTIX_POS);
    return picture;
}

}  // namespace sproutfall::scene::battle::enemy
