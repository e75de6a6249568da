#include "sproutfall/scene/battle/enemy/BossClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::Container;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(BossClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &BossClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &BossClipweaveView::run))

BossClipweaveView::BossClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                                     std::shared_ptr<BossPeek> peek_, const std::shared_ptr<Boss>& boss_)
    : shadowLayer(std::move(shadowLayer_)),
      enemylayer(std::move(enemylayer_)),
      peek(std::move(peek_)),
      boss(boss_),
      enemyKind(boss_->kind),
      displayReverse(boss_->displayReverse),
      shadowScale(boss_->shadowScale) {
    // The boss holds this view as its order: let go of it once the view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        boss = nullptr;
        gpuOperator = nullptr;
    });
}

void BossClipweaveView::run() {
    if (enemyKind != EnemyClassKind::Romanesca)
        throw std::runtime_error("未設定 " + EnemyClassKind::of(enemyKind).name());
    auto builder = gpuOperator;

    // A pooled picture keeps its last user's transform: visibility and scales are set afresh.
    shadowDisplay = builder->getObjectAs<Animation>(Resolver::Shadow);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(Resolver::Shadow, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    // Sized once, by the hit circle of the moment.
    shadowDisplay->setScale(boss->hitR * shadowScale / 100);
    shadowLayer->addChild(shadowDisplay);

    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemylayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    enemyDisplay = builder->getObjectAs<Container>(Resolver::BossRomanesca);
    auto body = enemyDisplay;
    gear.disposeTask([builder, body] { builder->releaseObject(Resolver::BossRomanesca, body); }, LATTIX_POS);
    // Never mirrored.
    enemyDisplay->setVisible(true);
    enemyDisplay->setPosition(0, 0);
    enemyDisplay->setRotation(0);
    enemyDisplay->setScale(1);
    inner->addChild(enemyDisplay);

    bowLayer = platform::gpu::Sprite::create();
    inner->addChild(bowLayer);
    auto arrows = bowLayer;
    gear.disposeTask([arrows] { arrows->removeFromParent(true); }, LATTIX_POS);
}

void BossClipweaveView::draw() {
    const Boss& b = *boss;
    // On the ground whatever the height; it keeps showing through the corpse pose.
    shadowDisplay->setPosition(b.point.x, b.point.y);
    shadowDisplay->draw(EnemyClipweaveView::shadowFrame(b.z));
    inner->setPosition(b.point.x, b.point.y + b.z);
    enemyDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
