#include "sproutfall/scene/battle/enemy/EnemyClipweaveView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
    // The object may hold this view as its view order: let go of it once this view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        enemy = nullptr;
    });
}

std::string EnemyClipweaveView::bodyKey(EnemyClassKind::Index kind, bool allExplosionBomb) {
    switch (kind) {
        case EnemyClassKind::Tomato:
            return allExplosionBomb ? "EnemyTomato\\texture\\EnemyTomatoLast" : "EnemyTomato\\texture\\EnemyTomato";
        case EnemyClassKind::Pumpkin:
            return allExplosionBomb ? "EnemyPumpkin\\texture\\EnemyPumpkinLast" : "EnemyPumpkin\\texture\\EnemyPumpkin";
        case EnemyClassKind::Pepper:
            return allExplosionBomb ? "EnemyPepper\\texture\\EnemyPepperLast" : "EnemyPepper\\texture\\EnemyPepper";
        case EnemyClassKind::Onion:
            return allExplosionBomb ? "EnemyOnion\\texture\\EnemyOnionLast" : "EnemyOnion\\texture\\EnemyOnion";
        case EnemyClassKind::Bean: return "EnemyBean\\texture\\EnemyBean";
        case EnemyClassKind::MiniBean: return "EnemyMiniBean\\texture\\EnemyMiniBean";
        case EnemyClassKind::Nasu: return "EnemyNasu\\texture\\EnemyNasu";
        case EnemyClassKind::Paprika: return "EnemyPaprika\\texture\\EnemyPaprika";
        default: throw std::runtime_error("未設定 " + EnemyClassKind::of(kind).name());
    }
}

int EnemyClipweaveView::shadowFrame(double z) { return int(std::min(std::ceil(5 + 5 * std::abs(z) / 550), 10.0)) + 1; }

void EnemyClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    gear.releaseTask([this] { gpuOperator = nullptr; });
    auto builder = gpuOperator;

    shadowDisplay = builder->getObjectAs<Animation>(SHADOW_KEY);
    auto shadow = shadowDisplay;
    gear.disposeTask([builder, shadow] { builder->releaseObject(SHADOW_KEY, shadow); }, LATTIX_POS);
    shadowDisplay->setVisible(true);
    shadowDisplay->setScale(enemy->hitR * shadowScale / 100);
    shadowLayer->addChild(shadowDisplay);

    inner = platform::gpu::Sprite::create();
    inner->setTouchable(false);
    enemylayer->addChild(inner);
    auto holder = inner;
    gear.disposeTask([holder] { holder->removeFromParent(true); }, LATTIX_POS);

    enemyDisplayKey = bodyKey(enemyKind, allExplosionBomb);
    const std::string key = enemyDisplayKey;
    enemyDisplay = builder->getObjectAs<Container>(key);
    auto body = enemyDisplay;
    gear.disposeTask([builder, key, body] { builder->releaseObject(key, body); }, LATTIX_POS);
    enemyDisplay->setVisible(true);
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
    shadowDisplay->setPosition(e.point.x, e.point.y);
    shadowDisplay->draw(shadowFrame(e.z));
    shadowDisplay->setVisible(e.isShadowDisplay);
    inner->setPosition(e.point.x, e.point.y + e.z);
    enemyDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
