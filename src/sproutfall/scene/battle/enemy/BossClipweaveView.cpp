#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::Container;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(BossClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &BossClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BossClipweaveView::run))

BossClipweaveView::BossClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                                     std::shared_ptr<BossPeek> peek_, std::shared_ptr<Boss> boss_)
    : shadowLayer(std::move(shadowLayer_)),
      enemylayer(std::move(enemylayer_)),
      peek(std::move(peek_)),
      boss(std::move(boss_)),
      enemyKind(boss->kind),
      displayReverse(boss->displayReverse),
      shadowScale(boss->shadowScale) {
    // The object may hold this view as its view order: let go of it once this view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        boss = nullptr;
    });
}

void BossClipweaveView::run() {
    if (enemyKind != EnemyClassKind::Romanesca)
        throw std::runtime_error("未設定 " + EnemyClassKind::of(enemyKind).name());
    auto builder = gpuOperator;
    const char* shadowKey = Resolver::Shadow;
    shadowDisplay = builder->getObjectAs<Animation>(shadowKey);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadowKey, shadow] { builder->releaseObject(shadowKey, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(boss->hitR * shadowScale / 100);
    shadowLayer->addChild(shadowDisplay);

    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemylayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    enemyDisplay = builder->getObjectAs<Container>(ROMANESCA_KEY);
    auto body = enemyDisplay;
    gear.disposeTask([builder, body] { builder->releaseObject(ROMANESCA_KEY, body); }, LATTIX_POS);
    enemyDisplay->setVisible(true);
    enemyDisplay->setScale(1);
    inner->addChild(enemyDisplay);

    bowLayer = platform::gpu::Sprite::create();
    inner->addChild(bowLayer);
    auto arrows = bowLayer;
    gear.disposeTask([arrows] { arrows->removeFromParent(true); }, LATTIX_POS);
}

void BossClipweaveView::draw() {
    const Boss& b = *boss;
    shadowDisplay->setPosition(b.point.x, b.point.y);
    shadowDisplay->draw(EnemyClipweaveView::shadowFrame(b.z));
    inner->setPosition(b.point.x, b.point.y + b.z);
    enemyDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
