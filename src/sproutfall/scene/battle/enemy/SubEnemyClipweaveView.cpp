#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::ExtendedGpuOperator;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(SubEnemyClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &SubEnemyClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &SubEnemyClipweaveView::run))

SubEnemyClipweaveView::SubEnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr bombLayer_,
                                             std::shared_ptr<SubEnemyPeek> peek_, std::shared_ptr<SubEnemy> subEnemy_)
    : shadowLayer(std::move(shadowLayer_)),
      bombLayer(std::move(bombLayer_)),
      peek(std::move(peek_)),
      subEnemy(std::move(subEnemy_)),
      subEnemyKind(subEnemy->kind),
      displayReverse(subEnemy->displayReverse) {
    // The object may hold this view as its view order: let go of it once this view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        subEnemy = nullptr;
    });
}

void SubEnemyClipweaveView::run() {
    auto builder = gpuOperator;
    const bool shot = subEnemyKind == SubEnemyClassKind::Shot;
    const std::string key = shot ? SHOT_KEY : BOMB_KEY;
    subEnemyDisplay = builder->getObjectAs<Animation>(key);
    auto picture = subEnemyDisplay;
    gear.disposeTask([builder, key, picture] { builder->releaseObject(key, picture); }, LATTIX_POS);
    subEnemyDisplay->setVisible(true);
    subEnemyDisplay->setRotation(0);
    offsetScale = shot ? 1.36 : 1;
    bombLayer->addChild(subEnemyDisplay);

    shadowDisplay = builder->getObjectAs<Animation>(SHADOW_KEY);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(SHADOW_KEY, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(0.5 * offsetScale);
    shadowLayer->addChild(shadowDisplay);
}

void SubEnemyClipweaveView::draw() {
    const SubEnemy& s = *subEnemy;
    const double scale = s.hitR * 2 / 100 * offsetScale;
    subEnemyDisplay->setScaleX(scale * displayReverse);
    subEnemyDisplay->setScaleY(scale);
    subEnemyDisplay->setPosition(s.point.x, s.point.y + s.z);
    subEnemyDisplay->draw(peek->getCurrentFrame());
    shadowDisplay->setPosition(s.point.x, s.point.y);
    shadowDisplay->draw(EnemyClipweaveView::shadowFrame(s.z));
    shadowDisplay->setVisible(s.isShadowDisplay);
}

}  // namespace sproutfall::scene::battle::enemy
