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

EnemyBlockClipweaveView::EnemyBlockClipweaveView(platform::gpu::SpritePtr shadowLayer_,
                                                 platform::gpu::SpritePtr enemyBlocklayer_,
                                                 std::shared_ptr<EnemyBlockPeek> peek_,
                                                 const std::shared_ptr<EnemyBlock>& block_)
    : shadowLayer(std::move(shadowLayer_)),
      enemyBlocklayer(std::move(enemyBlocklayer_)),
      peek(std::move(peek_)),
      block(block_),
      enemyKind(block_->kind),
      displayReverse(block_->displayReverse),
      shadowScale(block_->shadowScale),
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
    if (enemyKind != EnemyClassKind::Bamboo) throw std::runtime_error("未設定 " + EnemyClassKind::of(enemyKind).name());
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    auto builder = gpuOperator;

    // A pooled picture keeps its last user's transform: visibility and scales are set afresh.
    shadowDisplay = builder->getObjectAs<Animation>(Resolver::Shadow);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(Resolver::Shadow, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    // Sized once, by the hit circle of the moment.
    shadowDisplay->setScale(block->hitR * shadowScale / 100);
    shadowLayer->addChild(shadowDisplay);

    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemyBlocklayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    enemyBlockDisplay = builder->getObjectAs<Container>(Resolver::EnemyBamboo);
    auto body = enemyBlockDisplay;
    gear.disposeTask([builder, body] { builder->releaseObject(Resolver::EnemyBamboo, body); }, LATTIX_POS);
    enemyBlockDisplay->setVisible(true);
    enemyBlockDisplay->setPosition(0, 0);
    enemyBlockDisplay->setRotation(0);
    enemyBlockDisplay->setScaleX(enemyScale * displayReverse);
    enemyBlockDisplay->setScaleY(enemyScale);
    inner->addChild(enemyBlockDisplay);

    bowLayer = platform::gpu::Sprite::create();
    inner->addChild(bowLayer);
    auto arrows = bowLayer;
    gear.disposeTask([arrows] { arrows->removeFromParent(true); }, LATTIX_POS);
}

void EnemyBlockClipweaveView::draw() {
    const EnemyBlock& b = *block;
    shadowDisplay->setPosition(b.point.x, b.point.y);
    shadowDisplay->draw(SHADOW_FRAME);
    shadowDisplay->setVisible(b.isShadowDisplay);
    inner->setPosition(b.point.x, b.point.y);
    enemyBlockDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
