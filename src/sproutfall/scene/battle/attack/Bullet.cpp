/*
 * Carries a bullet from its entry into the scene to its removal. setUp builds the attack area from
 * the recipe, registers the picture and places the head, and has to run before the other steps, as
 * attackArea is null until then. Each move takes the head and the area along, checkHitRemove
 * switches the phase to Disappear at a limit, and disappearProgress counts lingering frames until
 * needRemove agrees.
 */
#include "sproutfall/scene/battle/attack/Bullet.h"

#include <stdexcept>

#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle::attack {

using util::BattleConstant;

namespace {

AttackDisplayKind::Index attackDisplayKindOf(BulletDisplayKind::Index kind) {
    switch (kind) {
        case BulletDisplayKind::Laser: return AttackDisplayKind::Laser;
        case BulletDisplayKind::StunGrenade: return AttackDisplayKind::StunGrenade;
        case BulletDisplayKind::Arrow: return AttackDisplayKind::Arrow;
    }
    throw std::runtime_error("ここにくるはずのないenum" + BulletDisplayKind::of(kind).name());
}

}  // namespace

Bullet::Bullet(std::shared_ptr<BulletSetup> setup_, const platform::geom::Point& start, double speed)
    : setup(std::move(setup_)), v(speed) {
    point = start;
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { setUp(); }, LATTIX_POS);
    // Fetched by hand, so let go by hand: the scene holds this object too.
    gear.releaseTask([this] {
        battleScene = nullptr;
        viewOrder = nullptr;
    });
}

void Bullet::setUp() {
    battleScene = gear.absorb<BattleSceneParent>(LATTIX_POS);
    viewOrder = gear.absorb<BattleSceneViewOrder>(LATTIX_POS);
    const BulletSetup& s = *setup;
    attackArea =
        std::make_shared<AttackArea>(s.shape, attackDisplayKindOf(s.displayKind), s.hitSeKind, s.knockBackPower,
                                     s.bindPower, s.KnockBackAngleRevisionRate, s.backRevisionRate, s.penetrateMax,
                                     s.lifeMax, s.canBombPoint, s.antiStick, false);
    phase = BulletPhase::Normal;
    auto self = sharedAs<Bullet>();
    viewOrder->addBullet(self, setup);
    auto view = viewOrder;
    // The task holds the bullet weakly, because a strong pointer stored in the bullet's own gear
    // would keep it alive. The view is captured separately, so removal does not depend on the
    // viewOrder member that the release task clears.
    std::weak_ptr<Bullet> weakSelf = self;
    gear.disposeTask(
        [view, weakSelf] {
            if (auto bullet = weakSelf.lock()) view->removeBullet(bullet);
        },
        LATTIX_POS);
    // The laser is seen by its muzzle flash, which waits for the frame's hits like every effect
    // that arises around them.
    if (s.displayKind == BulletDisplayKind::Laser)
        battleScene->effectObjectKeep(std::make_shared<effect::DirectionEffect>(
            effect::DirectionEffectKind::Rifle, point, s.angle, false, platform::geom::Point{0, 0}));
    // The muzzle effect above is given the point before it is shifted. The shift is not counted in
    // distance, so range is measured from the shifted head, and attackArea learns the position
    // only at the next move.
    distance = 0;
    vXY = {s.cos * v, s.sin * v};
    // The head starts one line length ahead, so that the line covers the muzzle.
    point.x += s.cos * s.firstOffset;
    point.y += s.sin * s.firstOffset;
    battleScene->soundManager->seRequest(s.seKind);
}

void Bullet::move() {
    distance += v;
    point.x += vXY.x;
    point.y += vXY.y;
    // Last, because the area keeps its own copy of the point and must be tested at this frame's
    // position.
    attackArea->move(point);
}

void Bullet::checkHitRemove() {
    if (phase == BulletPhase::Disappear) return;
    // Only the head is compared, and standing exactly on a wall coordinate counts as reaching it.
    const bool wall = setup->isWallHit && (point.x <= BattleConstant::WALL_L || point.x >= BattleConstant::WALL_R);
    // Unlimited budgets never end the bullet here. Reaching the range exactly is enough: at speed
    // 30 and range 90 it runs out after the third move.
    if (!attackArea->isRestPenetrateCount() || !attackArea->isRestLifeCount() || setup->range <= distance || wall)
        phase = BulletPhase::Disappear;
}

// With a maximum of 0 the bullet may go as soon as its phase changes; with 2 it first needs two
// calls of disappearProgress.
bool Bullet::needRemove() { return phase == BulletPhase::Disappear && setup->disappearCountMax <= disappearCount; }

void Bullet::disappearProgress() {
    if (phase == BulletPhase::Disappear) ++disappearCount;
}

}  // namespace sproutfall::scene::battle::attack
