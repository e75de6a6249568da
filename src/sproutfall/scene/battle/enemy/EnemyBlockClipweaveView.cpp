#include "sproutfall/scene/battle/enemy/EnemyBlockClipweaveView.h"

#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

EnemyBlockClipweaveView::EnemyBlockClipweaveView(platform::gpu::SpritePtr shadowLayer_,
                                                 platform::gpu::SpritePtr enemyBlocklayer_,
                                                 std::shared_ptr<EnemyBlockPeek> peek_,
                                                 std::shared_ptr<EnemyBlock> block_)
    : shadowLayer(std::move(shadowLayer_)),
      enemyBlocklayer(std::move(enemyBlocklayer_)),
      peek(std::move(peek_)),
      block(std::move(block_)),
      enemyKind(block->kind),
      displayReverse(block->displayReverse),
      shadowScale(block->shadowScale),
      enemyScale(block->enemyScale) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The object may hold this view as its view order: let go of it once this view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        block = nullptr;
    });
}

void EnemyBlockClipweaveView::run() {
    if (enemyKind != EnemyClassKind::Bamboo) throw std::runtime_error("未設定 " + EnemyClassKind::of(enemyKind).name());
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    gear.releaseTask([this] { gpuOperator = nullptr; });
    auto builder = gpuOperator;
    const char* shadowKey = Resolver::Shadow;
    shadowDisplay = builder->getObjectAs<Animation>(shadowKey);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadowKey, shadow] { builder->releaseObject(shadowKey, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(block->hitR * shadowScale / 100);
    shadowLayer->addChild(shadowDisplay);

    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemyBlocklayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    enemyBlockDisplay = builder->getObjectAs<Container>(BAMBOO_KEY);
    auto body = enemyBlockDisplay;
    gear.disposeTask([builder, body] { builder->releaseObject(BAMBOO_KEY, body); }, LATTIX_POS);
    enemyBlockDisplay->setVisible(true);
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
