/*
 * Draws the block's shadow and picture from the live EnemyBlock, without any animation clock of
 * its own. The constructor and run take the scales, the facing and the shadow's size once; after
 * that draw copies only the position, the shadow's visibility and the current frame. The block
 * must therefore have finished its own start before this view is built.
 */
#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"

#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockPeek.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

// shadowScale is read from the block here, and the block's run is what sets it to 4, so building
// the view earlier would pick up another value.
EnemyBlockClipweaveView::EnemyBlockClipweaveView(platform::gpu::SpritePtr shadowLayer_,
                                                 platform::gpu::SpritePtr enemyBlocklayer_,
                                                 std::shared_ptr<EnemyBlockPeek> peek_,
                                                 const std::shared_ptr<EnemyBlock>& block_)
    : HitAreaObjectView(std::move(shadowLayer_), block_->kind, block_->displayReverse, block_->shadowScale),
      enemyBlocklayer(std::move(enemyBlocklayer_)),
      peek(std::move(peek_)),
      block(block_),
      enemyScale(block_->enemyScale) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The block holds this view as its order: let go of it once the view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        block = nullptr;
        gpuOperator = nullptr;
    });
}

void EnemyBlockClipweaveView::run() {
    // The picture below is fixed to the bamboo's, so another kind stops here instead of being
    // drawn as bamboo.
    if (enemyKind != EnemyClassKind::Bamboo) throw std::runtime_error("未設定 " + EnemyClassKind::of(enemyKind).name());
    // Comes first because both the shadow and the picture are built with this operator.
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    // Sized once, by the hit circle of the moment.
    buildShadow(gear, gpuOperator, block->hitR * shadowScale / 100);
    enemyBlockDisplay = buildPicture(gear, gpuOperator, enemyBlocklayer, Resolver::EnemyBamboo,
                                     enemyScale * displayReverse, enemyScale);
}

void EnemyBlockClipweaveView::draw() {
    const EnemyBlock& b = *block;
    shadowDisplay->setPosition(b.point.x, b.point.y);
    shadowDisplay->draw(SHADOW_FRAME);
    shadowDisplay->setVisible(b.isShadowDisplay);
    inner->setPosition(b.point.x, b.point.y);
    // The frame comes from the block's logic clip, which keeps the picture in step with the marker
    // that gives the hit circle.
    enemyBlockDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
