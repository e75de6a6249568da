/*
 * Shows one bomb or shot with two borrowed animations, its picture and its shadow. The constructor
 * copies kind and facing once; run borrows both displays through gpuOperator and registers their
 * return; draw then reads the object's place, size and height afresh on each call. run has to come
 * before draw, which uses both displays without a check.
 */
#include "sproutfall/scene/battle/enemy/SubEnemyClipweaveView.h"

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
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
    // The object holds this view as its order: let go of it once the view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        subEnemy = nullptr;
    });
}

void SubEnemyClipweaveView::run() {
    auto builder = gpuOperator;
    const bool shot = subEnemyKind == SubEnemyClassKind::Shot;
    const std::string key = shot ? Resolver::EnemyShot : Resolver::SubEnemy;
    subEnemyDisplay = builder->getObjectAs<Animation>(key);
    auto picture = subEnemyDisplay;
    // The task holds its own copies of operator, key and picture, so the return does not depend on
    // this view's members.
    gear.disposeTask([builder, key, picture] { builder->releaseObject(key, picture); }, LATTIX_POS);
    subEnemyDisplay->setVisible(true);
    subEnemyDisplay->setRotation(0);
    offsetScale = shot ? 1.36 : 1;
    bombLayer->addChild(subEnemyDisplay);

    shadowDisplay = builder->getObjectAs<Animation>(Resolver::Shadow);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(Resolver::Shadow, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    // Set once, at 0.5 for a bomb and 0.68 for a shot; unlike the picture, the shadow's scale does
    // not follow hitR in draw.
    shadowDisplay->setScale(0.5 * offsetScale);
    // Within the shared layer each shadow lies above its own picture.
    shadowLayer->addChild(shadowDisplay);
}

void SubEnemyClipweaveView::draw() {
    const SubEnemy& s = *subEnemy;
    // A clip drawn 100 across fills the hit circle's diameter, and follows it on every draw.
    const double scale = s.hitR * 2 / 100 * offsetScale;
    // With hitR 25 a bomb gets a scale of 0.5 and a shot 0.68. The facing multiplies the x scale
    // alone, so -1 mirrors the picture left to right.
    subEnemyDisplay->setScaleX(scale * displayReverse);
    subEnemyDisplay->setScaleY(scale);
    // Upwards is negative, so adding z lifts the picture while the shadow below stays at point.
    subEnemyDisplay->setPosition(s.point.x, s.point.y + s.z);
    subEnemyDisplay->draw(peek->getCurrentFrame());
    shadowDisplay->setPosition(s.point.x, s.point.y);
    shadowDisplay->draw(EnemyClipweaveView::shadowFrame(s.z));
    shadowDisplay->setVisible(s.isShadowDisplay);
}

}  // namespace sproutfall::scene::battle::enemy
