// The battle scene's deaths and removals: dead enemies, set-off bombs and beaten bosses turned
// into parts, stains, explosions and the finale; the ends of bullets and explosions; the blast in
// the village; and each entity taken out of its list, the view and the tree.
#include "sproutfall/scene/battle/BattleScene.h"

#include <numbers>

#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EffectPart.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using attack::Bullet;
using attack::Explosion;
using effect::DirectionEffectKind;
using effect::EffectObject;
using enemy::EnemyBlockStateKind;
using enemy::EnemyBombStateKind;
using enemy::EnemyClassKind;
using enemy::EnemyStateKind;
using platform::geom::Point;
using system::GameOverKind;
using util::SeKind;

// Takes entities out of the battle and makes what they leave behind. frameDeaths handles the
// moment of death: enemies and bosses leave stains and are told to go through checkThisRemove, and
// set-off bombs become explosions. frameAttackEnds ends bullets and explosions, and frameRemovals
// clears out whatever is in its Remove state or has fallen to the ground. The remove methods for
// enemies, sub-enemies, blocks, bosses, parts and stains tell the view first and then take the
// entity out through lists; the others use lists alone.
void BattleScene::frameDeaths() {
    enemyList.loop([this](const std::shared_ptr<enemy::Enemy>& enemy) {
        // An eggplant that walked off the far side takes its bomb with it: no parts, no kill.
        if (enemy->kind == EnemyClassKind::Nasu && enemy->state == EnemyStateKind::ForceDelete) {
            // The bomb can be null, and it goes first, while the enemy still leads to it.
            if (enemy->possessionBomb) removeSubEnemy(enemy->possessionBomb);
            removeEnemy(enemy);
            // Returning here keeps the eggplant away from the general ForceDelete case below,
            // which would give it parts and a stain.
            return;
        }
        // An enemy in Explosion or Shoot waits until its bomb has reached Remove. The bomb itself
        // is taken out by the next loop, in the same call.
        const bool blownUp = (enemy->state == EnemyStateKind::Explosion || enemy->state == EnemyStateKind::Shoot) &&
                             enemy->possessionBomb && enemy->possessionBomb->state == EnemyBombStateKind::Remove;
        // ForceDelete needs no bomb: such an enemy bursts at once.
        if (blownUp || enemy->state == EnemyStateKind::ForceDelete) {
            createEnemyPart(enemy->point, enemy->hitPoint, enemy->partPoint, enemy->explosionR, enemy->partCount,
                            enemy->partSize, enemy->partWeight, enemy->kind);
            createEnemyBlood(enemy->hitR, enemy->point, enemy->partPoint, enemy->kind);
            enemy->checkThisRemove();
        }
    });
    subEnemyList.loop([this](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
        // Shots share this list with the bombs but leave no blast here; frameRemovals takes them
        // out through isRemove.
        if (subEnemy->kind != enemy::SubEnemyClassKind::Bomb) return;
        auto* bomb = dynamic_cast<enemy::EnemyBomb*>(subEnemy.get());
        if (!bomb || bomb->state != EnemyBombStateKind::Remove) return;
        removeSubEnemy(subEnemy);
        // A bomb marked allExplosion ends the stage with the finale instead of an ordinary blast.
        if (bomb->allExplosion) {
            allExplosionStart(bomb->getHitAreaPoint());
        } else {
            createExplosion(explosionFactory->createNormalExplosion(bomb->explosionR, bomb->getHitAreaPoint()));
            // The shake is a fifth of the radius, as for bullet explosions: an explosionR of 90
            // gives 18.
            screenShakesComparison(bomb->explosionR * 0.2);
        }
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        const bool fighting =
            boss->state == enemy::BossStateKind::Normal || boss->state == enemy::BossStateKind::Damage;
        // Only a boss in Normal or Damage can be beaten here, so one in any other state is passed
        // over even with its stamina at zero or below.
        if (!fighting || boss->bossStamina > 0) return;
        // The stain is made now, at 0.7 of the hit radius (100 gives 70); the boss's parts follow
        // in frameRemovals when it reaches Remove.
        createEnemyBlood(boss->hitR * 0.7, boss->point, boss->partPoint, boss->kind);
        boss->checkThisRemove();
    });
}

void BattleScene::frameAttackEnds() {
    // Bullets test their removal before counting their disappearance, explosions after.
    lists.endShots(bulletList, [this](const std::shared_ptr<Bullet>& bullet) {
        // Not every bullet ends in a blast: the kind is optional and an empty one adds nothing. A
        // blast made here enters explosionList before the loop below, which therefore comes after
        // this step.
        if (auto kind = bullet->getBulletForExplosion()) createBulletForExplosion(bullet->point, *kind);
    });
    explosionList.loop([this](const std::shared_ptr<Explosion>& explosion) {
        // The order matters: needRemove is asked last, so it sees the result of this call's hit
        // check and progress.
        explosion->checkHitRemove();
        explosion->disappearProgress();
        if (explosion->needRemove()) removeExplosion(explosion);
    });
}

// Takes out what has finished, list by list. The loops remove entries from the list they are
// walking, so loop has to allow that.
void BattleScene::frameRemovals() {
    enemyList.loop([this](const std::shared_ptr<enemy::Enemy>& enemy) {
        if (enemy->state == EnemyStateKind::Remove) removeEnemy(enemy);
    });
    subEnemyList.loop([this](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
        if (subEnemy->isRemove()) removeSubEnemy(subEnemy);
    });
    enemyBlockList.loop([this](const std::shared_ptr<enemy::EnemyBlock>& block) {
        if (block->state == EnemyBlockStateKind::Remove) removeEnemyBlock(block);
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        if (boss->state != enemy::BossStateKind::Remove) return;
        // The parts are made before the boss is taken out, from its last position, with a fixed
        // spread of 140 where an enemy uses its explosionR.
        createEnemyPart(boss->point, boss->hitPoint, boss->partPoint, 140, boss->partCount, boss->partSize,
                        boss->partWeight, boss->kind);
        removeBoss(boss);
    });
    // These three lists need no call to the view from here, so they share one helper; parts and
    // stains below have remove methods that also tell the view.
    lists.removeFallen(effectList);
    lists.removeFallen(comboEffectList);
    lists.removeFallen(tapEffectList);
    enemyPartList.loop([this](const std::shared_ptr<effect::EnemyPart>& part) {
        if (part->flagFallGround) removeEnemyPart(part);
    });
    enemyBloodList.loop([this](const std::shared_ptr<effect::EnemyBlood>& blood) {
        if (blood->flagFallGround) removeEnemyBlood(blood);
    });
}

// The finale of a stage: marks the great explosion, shows its effects and reports the battle as
// cleared.
void BattleScene::allExplosionStart(const Point& point) {
    allExplosion = true;
    createEffectObject(
        std::make_shared<effect::DirectionEffect>(DirectionEffectKind::SlowAllExplosion, point, 0, false, Point{0, 0}));
    // The great explosion takes no position; the point of the bomb only places the slow effect
    // above. The shake after it is a fixed 30 rather than a share of a radius.
    createExplosion(explosionFactory->createAllExplosion());
    screenShakesComparison(30);
    screenFlashLight();
    callGameOver(GameOverKind::GameClear);
}

void BattleScene::screenFlashLight() {
    // The flash always sits at the same point, wherever the blast happened.
    createEffectObject(std::make_shared<effect::DirectionEffect>(DirectionEffectKind::FlashLight, Point{240, 400}, 0,
                                                                 false, Point{0, 0}));
}

// The blast in the village: it plays the sound and adds effects only, with no Explosion entity and
// no game over call.
void BattleScene::aggerExplosionEvent(const Point& point) {
    soundManager->seRequest(SeKind::of(SeKind::ExplosionLoose));
    createEffectObject(
        std::make_shared<effect::DirectionEffect>(DirectionEffectKind::Dilapidated, point, 0, false, Point{0, 0}));
    createEffectObject(
        std::make_shared<effect::DirectionEffect>(DirectionEffectKind::SlowExplosion, point, 0, false, Point{0, 0}));
    // The wall's debris flies down, left and up.
    for (const double angle : {std::numbers::pi / 2, std::numbers::pi, 3 * std::numbers::pi / 2})
        createEffectObject(std::make_shared<effect::EffectPart>(point, angle));
}

void BattleScene::removeEnemy(const std::shared_ptr<enemy::Enemy>& enemy) {
    viewSceneOrder->removeEnemy(enemy);
    lists.remove(enemyList, enemy);
}

// Serves bombs and shots alike, also for a bomb that leaves together with its eggplant.
void BattleScene::removeSubEnemy(const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
    viewSceneOrder->removeSubEnemy(subEnemy);
    lists.remove(subEnemyList, subEnemy);
    // The marker was created along with the bomb or shot but lives in another list; without this
    // call it would stay behind there.
    removeSighterEffect(subEnemy->sighterEffect);
}

void BattleScene::removeSighterEffect(const std::shared_ptr<effect::SighterEffect>& marker) {
    lists.remove(sighterEffectList, marker);
}

void BattleScene::removeEnemyBlock(const std::shared_ptr<enemy::EnemyBlock>& block) {
    viewSceneOrder->removeEnemyBlock(block);
    lists.remove(enemyBlockList, block);
}

void BattleScene::removeBoss(const std::shared_ptr<enemy::Boss>& boss) {
    viewSceneOrder->removeBoss(boss);
    lists.remove(bossList, boss);
}

void BattleScene::removeEnemyPart(const std::shared_ptr<effect::EnemyPart>& part) {
    viewSceneOrder->removeEnemyPart(part);
    lists.remove(enemyPartList, part);
}

void BattleScene::removeEnemyBlood(const std::shared_ptr<effect::EnemyBlood>& blood) {
    viewSceneOrder->removeEnemyBlood(blood);
    lists.remove(enemyBloodList, blood);
}

void BattleScene::removeBullet(const std::shared_ptr<Bullet>& bullet) { lists.remove(bulletList, bullet); }

void BattleScene::removeExplosion(const std::shared_ptr<Explosion>& explosion) {
    lists.remove(explosionList, explosion);
}

void BattleScene::removeEffectObject(const std::shared_ptr<EffectObject>& effect) { lists.remove(effectList, effect); }

// Besides the scene's removals, createComboEffectObject uses this to clear a slot of the full ring
// before writing to it.
void BattleScene::removeComboEffectObject(const std::shared_ptr<EffectObject>& caption) {
    lists.remove(comboEffectList, caption);
}

void BattleScene::removeTapEffectObject(const std::shared_ptr<EffectObject>& effect) {
    lists.remove(tapEffectList, effect);
}

}  // namespace sproutfall::scene::battle
