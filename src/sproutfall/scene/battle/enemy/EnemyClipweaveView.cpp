/*
 * Builds an enemy's shadow and body pictures once and then moves them to follow the enemy. The
 * constructor copies the fixed look and registers run(), which builds the pictures; draw() uses
 * them and so must come after it. Position, height, shadow visibility and clip frame are read
 * afresh in each draw.
 */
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

// Scale, facing and the last-bomb flag are fixed here, so changing them on the enemy later does
// not alter its picture.
EnemyClipweaveView::EnemyClipweaveView(platform::gpu::SpritePtr shadowLayer_, platform::gpu::SpritePtr enemylayer_,
                                       std::shared_ptr<EnemyPeek> peek_, const std::shared_ptr<Enemy>& enemy_)
    : HitAreaObjectView(std::move(shadowLayer_), enemy_->kind, enemy_->displayReverse, enemy_->shadowScale),
      enemylayer(std::move(enemylayer_)),
      peek(std::move(peek_)),
      enemy(enemy_),
      enemyScale(enemy_->enemyScale),
      allExplosionBomb(enemy_->allExplosionBomb) {
    // Building waits for the run handler because run() takes the GPU operator from the gear.
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    // The enemy holds this view as its order: let go of it once the view is gone.
    gear.releaseTask([this] {
        peek = nullptr;
        enemy = nullptr;
        gpuOperator = nullptr;
    });
}

// Bean, mini bean, nasu and paprika use the same picture whether last or not. The bamboo block and
// Romanesca have no case and end in the exception.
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

// The ceiling makes the frame change as soon as the enemy leaves the ground: z of 0 gives 6, -1
// gives 7, -300 gives 9, and from -550 upward it stays at 11.
int32_t EnemyClipweaveView::shadowFrame(double z) {
    return int32_t(std::min(std::ceil(5 + 5 * std::abs(z) / 550), 10.0)) + 1;
}

void EnemyClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    // Sized once, by the hit circle of the enemy's first frame.
    buildShadow(gear, gpuOperator, enemy->hitR * shadowScale / 100);
    // Facing multiplies the horizontal scale alone, so a negative value mirrors the body without
    // turning it upside down.
    enemyDisplay = buildPicture(gear, gpuOperator, enemylayer, bodyKey(enemyKind, allExplosionBomb),
                                enemyScale * displayReverse, enemyScale);
}

void EnemyClipweaveView::draw() {
    const Enemy& e = *enemy;
    // On the ground whatever the height, never mirrored.
    shadowDisplay->setPosition(e.point.x, e.point.y);
    shadowDisplay->draw(shadowFrame(e.z));
    shadowDisplay->setVisible(e.isShadowDisplay);
    // Height is negative upward, so adding it lifts the body while the shadow stays at the ground
    // point.
    inner->setPosition(e.point.x, e.point.y + e.z);
    // Every section change of the enemy reaches the picture as its clip's frame.
    enemyDisplay->update(peek->getCurrentFrame());
}

}  // namespace sproutfall::scene::battle::enemy
