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
    : HitAreaObjectView(std::move(shadowLayer_), boss_->kind, boss_->displayReverse, boss_->shadowScale),
      enemylayer(std::move(enemylayer_)),
      peek(std::move(peek_)),
      boss(boss_) {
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
    // Sized once, by the hit circle of the moment.
    buildShadow(gear, gpuOperator, boss->hitR * shadowScale / 100);
    // Never mirrored.
    enemyDisplay = buildPicture(gear, gpuOperator, enemylayer, Resolver::BossRomanesca, 1, 1);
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
