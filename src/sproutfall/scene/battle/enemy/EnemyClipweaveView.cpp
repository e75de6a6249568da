#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"

namespace sproutfall::scene::battle::enemy {

using clipweave::display::Animation;
using clipweave::display::Container;
using clipweave::display::ExtendedGpuOperator;

EnemyClipweaveView::EnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                                       std::shared_ptr<EnemyPeek> peek_, const std::shared_ptr<Enemy>& enemy_)
    : shadowLayer(std::move(shadowLayer_)),
      enemylayer(std::move(enemylayer_)),
      peek(std::move(peek_)),
      enemy(enemy_),
      enemyScale(enemy_->enemyScale),
      enemyKind(enemy_->kind),
      displayReverse(enemy_->displayReverse),
      shadowScale(enemy_->shadowScale),
      allExplosionBomb(enemy_->allExplosionBomb) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The enemy holds this view as its order: let go of it once the view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        enemy = nullptr;
        gpuOperator = nullptr;
    });
}

const char* EnemyClipweaveView::bodyKey(EnemyClassKind::Index kind, bool last) {
    switch (kind) {
        case EnemyClassKind::Tomato: return last ? Resolver::EnemyTomatoLast : Resolver::EnemyTomato;
        case EnemyClassKind::Pumpkin: return last ? Resolver::EnemyPumpkinLast : Resolver::EnemyPumpkin;
        case EnemyClassKind::Pepper: return last ? Resolver::EnemyPepperLast : Resolver::EnemyPepper;
        case EnemyClassKind::Onion: return last ? Resolver::EnemyOnionLast : Resolver::EnemyOnion;
        case EnemyClassKind::Bean: return Resolver::EnemyBean;
        case EnemyClassKind::MiniBean: return Resolver::EnemyMiniBean;
        case EnemyClassKind::Nasu: return Resolver::EnemyNasu;
        case EnemyClassKind::Paprika: return Resolver::EnemyPaprika;
        default: throw std::runtime_error("ここにくるはずのないenum" + EnemyClassKind::of(kind).name());
    }
}

int32_t EnemyClipweaveView::shadowFrame(double z) {
    return int32_t(std::min(std::ceil(5 + 5 * std::abs(z) / 550), 10.0)) + 1;
}

void EnemyClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    auto builder = gpuOperator;

    // A pooled picture keeps its last user's transform: visibility and scales are set afresh.
    shadowDisplay = builder->getObjectAs<Animation>(Resolver::Shadow);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(Resolver::Shadow, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    // Sized once, by the hit circle of the enemy's first frame.
    shadowDisplay->setScale(enemy->hitR * shadowScale / 100);
    shadowLayer->addChild(shadowDisplay);

    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemylayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    const std::string key = bodyKey(enemyKind, allExplosionBomb);
    enemyDisplay = builder->getObjectAs<Container>(key);
    auto body = enemyDisplay;
    gear.disposeTask([builder, key, body] { builder->releaseObject(key, body); }, LATTIX_POS);
    enemyDisplay->setVisible(true);
    enemyDisplay->setPosition(0, 0);
    enemyDisplay->setRotation(0);
    enemyDisplay->setScaleX(enemyScale * displayReverse);
    enemyDisplay->setScaleY(enemyScale);
    inner->addChild(enemyDisplay);

    bowLayer = platform::gpu::Sprite::create();
    inner->addChild(bowLayer);
    auto arrows = bowLayer;
    gear.disposeTask([arrows] { arrows->removeFromParent(true); }, LATTIX_POS);
}

void EnemyClipweaveView::draw() {
    const Enemy& e = *enemy;
    // On the ground whatever the height, never mirrored.
    shadowDisplay->setPosition(e.point.x, e.point.y);
    shadowDisplay->draw(shadowFrame(e.z));
    shadowDisplay->setVisible(e.isShadowDisplay);
    inner->setPosition(e.point.x, e.point.y + e.z);
    // Every section change of the enemy reaches the picture as its clip's frame.
    enemyDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
