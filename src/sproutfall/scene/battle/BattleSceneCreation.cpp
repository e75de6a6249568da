// The battle scene's creation of entities: the spawn step, the spawn requests of enemies and
// bosses, and each entity put into the tree, the view and its list.
#include "sproutfall/scene/battle/BattleScene.h"

#include <stdexcept>

#include "logging/Note.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/BossShot.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBean.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/EnemyMiniBean.h"
#include "sproutfall/scene/battle/enemy/EnemyNasu.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/scene/battle/enemy/EnemyPaprika.h"
#include "sproutfall/scene/battle/enemy/EnemyPepper.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"
#include "sproutfall/scene/battle/enemy/EnemyShot.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/stage/EnemyCreate.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::battle {

using attack::Bullet;
using attack::Explosion;
using effect::EffectObject;
using enemy::EnemyClassKind;
using enemy::EnemyCreateInstance;
using platform::geom::Point;
using stageSelect::SelectStage;

// Brings new entities into the battle, from the stage's spawn plans in frameSpawn and from
// requests that living enemies and bosses raise in frameSpawnRequests. An entity made here joins
// the gear tree, gets its view and is set into its list. Room is tested with checkLengthOver
// before the entity is made, mostly by the caller, because the helpers that insert enemies, bombs
// and shots do not test it themselves. frameSpawn returns false as soon as a plan finds a needed
// list full, leaving that plan and the later ones unmade; otherwise it returns true.
bool BattleScene::frameSpawn() {
    // While this counter is above zero the spawn clock stands still. With 3 in it, three calls
    // return true without spawning and the fourth goes on to the plans.
    if (saveGroundCount > 0) {
        --saveGroundCount;
        return true;
    }
    // Moves the clock on first, with the number of counted enemies, so that nowCountEnemy answers
    // for the new count.
    enemyCreate->progressCreateCount(screenEnemy);
    const stage::EnemyCreate::PlanList* plans = enemyCreate->nowCountEnemy();
    // A null pointer means no plans for this count. The plans are copied, so the loop below walks
    // the scene's own list even when createBossRomanesca calls back into enemyCreate in the middle
    // of it.
    if (plans)
        enemyPlanList.assign(plans->begin(), plans->end());
    else
        enemyPlanList.clear();
    for (const auto& plan : enemyPlanList) {
        if (plan->kind == EnemyClassKind::Bamboo) {
            // Bamboo carries no bomb, so only the block list needs room.
            if (enemyBlockList.checkLengthOver()) return false;
            createEnemyBamboo(plan);
            continue;
        }
        // An enemy and its bomb are made together and need a place in both lists. Testing both
        // beforehand avoids an enemy left without its bomb.
        if (enemyList.checkLengthOver() || subEnemyList.checkLengthOver()) return false;
        switch (plan->kind) {
            case EnemyClassKind::Tomato: createEnemyAndBomb(createEnemyTomato(plan)); break;
            case EnemyClassKind::Pumpkin: createEnemyAndBomb(createEnemyPumpkin(plan)); break;
            case EnemyClassKind::Pepper: createEnemyAndBomb(createEnemyPepper(plan)); break;
            case EnemyClassKind::Onion: createEnemyAndBomb(createEnemyOnion(plan)); break;
            case EnemyClassKind::Bean: createEnemyAndBomb(createEnemyBean(plan)); break;
            case EnemyClassKind::Nasu: createEnemyAndBomb(createEnemyNasu(plan)); break;
            case EnemyClassKind::Paprika: createEnemyAndBomb(createEnemyPaprika(plan)); break;
            // A boss gets no bomb. Its own list is tested inside the creator, which returns null
            // when full; that result is not needed here.
            case EnemyClassKind::Romanesca: createBossRomanesca(); break;
            // A kind without a case throws, so a new plan kind needs both a creator and a case
            // above.
            default: throw std::runtime_error("未定義");
        }
    }
    return true;
}

// Serves the request each enemy or boss carries in createInstans, then reports it as done to the
// one that raised it.
void BattleScene::frameSpawnRequests() {
    enemyList.loop([this](const std::shared_ptr<enemy::Enemy>& enemy) {
        switch (enemy->createInstans) {
            // Leaves the lambda, not just the switch, so the closing call below runs only for a
            // real request.
            case EnemyCreateInstance::No: return;
            case EnemyCreateInstance::Part:
                // The spread is half the explosion radius: an explosionR of 80 gives 40 here,
                // while a death in frameDeaths passes the full 80.
                createEnemyPart(enemy->point, enemy->hitPoint, enemy->partPoint, enemy->explosionR * 0.5,
                                enemy->partCount, enemy->partSize, enemy->partWeight, enemy->kind);
                break;
            case EnemyCreateInstance::Blood:
                createEnemyBlood(enemy->hitR, enemy->point, enemy->partPoint, enemy->kind);
                break;
            case EnemyCreateInstance::EnemyShotArc: createEnemyShot(enemy); break;
            // Sets new enemies into enemyList while this loop is running over it, so the loop has
            // to cope with additions.
            case EnemyCreateInstance::MiniBean: createEnemyMiniBeans(enemy); break;
        }
        enemy->enemyCreateInstanceEnd();
    });
    bossList.loop([this](const std::shared_ptr<enemy::Boss>& boss) {
        // Every boss request other than No leads to a shot, whatever its kind.
        if (boss->createInstans == enemy::BossCreateInstance::No) return;
        createBossShot(boss);
        boss->bossCreateInstanceEnd();
    });
}

void BattleScene::createEffectObject(const std::shared_ptr<EffectObject>& effect) { lists.add(effectList, effect); }

void BattleScene::createComboEffectObject(const std::shared_ptr<EffectObject>& caption) {
    gear.addChild(caption, LATTIX_POS);
    // A true answer from set means that the caption found no free place; false means it is stored
    // and the work is done.
    if (!comboEffectList.set(caption)) return;
    // A full ring gives up the caption after the cursor for the new one.
    comboEffectList.nextIndex();
    // The old caption is removed before its slot is written, as the slot is where it is found. The
    // slot may be empty, hence the test. If nextIndex moves the cursor from 4 to 5, the caption in
    // slot 5 goes and the new one takes its place.
    if (auto old = comboEffectList.vector[size_t(comboEffectList.index)]) removeComboEffectObject(old);
    comboEffectList.setOverWrite(caption);
}

void BattleScene::createTapEffectObject(const std::shared_ptr<EffectObject>& effect) {
    lists.add(tapEffectList, effect);
}

void BattleScene::createSighterEffect(const std::shared_ptr<effect::SighterEffect>& marker) {
    lists.add(sighterEffectList, marker);
}

void BattleScene::createBullet(const std::shared_ptr<Bullet>& bullet) { lists.add(bulletList, bullet); }

void BattleScene::createExplosion(const std::shared_ptr<Explosion>& explosion) { lists.add(explosionList, explosion); }

void BattleScene::createBulletForExplosion(const Point& point, attack::BulletForExplosionKind::Index kind) {
    auto explosion = explosionFactory->createBulletForExplosion(Point{point}, kind);
    createExplosion(explosion);
    // The shake is a fifth of the blast radius: a radius of 100 asks for 20. The explosion has to
    // exist first, since the radius is read from it.
    screenShakesComparison(explosion->getR() * 0.2);
}

// The common way in for enemies. It does not test for room, so callers must have done that; it
// returns the enemy so that a bomb can be hung on it.
std::shared_ptr<enemy::Enemy> BattleScene::addEnemy(const std::shared_ptr<enemy::Enemy>& enemy, bool counted) {
    gear.addChild(enemy, LATTIX_POS);
    // The enemy is passed both as peek and as enemy. Its view order is set before the AI starts,
    // so an order given by the first state already has a view to go to.
    enemy->setViewOrder(viewSceneOrder->addEnemy(enemy, enemy));
    enemy->startAiState();
    // This count feeds progressCreateCount and so the pace of the spawn plans. Mini beans pass
    // false because the splitting bean has already counted them.
    if (counted) ++screenEnemy;
    enemyList.set(enemy);
    return enemy;
}

// This creator and the six after it differ only in the class they make; all leave counted at its
// default.
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyTomato(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyTomato>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyPumpkin>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyPepper>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyOnion>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyBean>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyNasu>(plan));
}
std::shared_ptr<enemy::Enemy> BattleScene::createEnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan) {
    return addEnemy(std::make_shared<enemy::EnemyPaprika>(plan));
}

void BattleScene::createEnemyAndBomb(const std::shared_ptr<enemy::Enemy>& enemy) { createEnemyBomb(enemy); }

// Expects room in subEnemyList, which frameSpawn and createEnemyMiniBeans test before the enemy
// itself is made.
void BattleScene::createEnemyBomb(const std::shared_ptr<enemy::Enemy>& enemy) {
    auto bomb = std::make_shared<enemy::EnemyBomb>(enemy);
    gear.addChild(bomb, LATTIX_POS);
    bomb->setViewOrder(viewSceneOrder->addSubEnemy(bomb, bomb));
    subEnemyList.set(bomb);
    // Hands the bomb to its enemy; frameDeaths later reads it as possessionBomb to see whether the
    // enemy was blown up.
    enemy->getBomb(bomb);
    // The marker is a separate entity in its own list, and removeSubEnemy takes it out again with
    // the bomb.
    createSighterEffect(bomb->sighterEffect);
}

void BattleScene::createEnemyMiniBeans(const std::shared_ptr<enemy::Enemy>& enemy) {
    auto bean = std::dynamic_pointer_cast<enemy::EnemyBean>(enemy);
    // The cast gives null for any enemy that is not a bean, and a bean without its setup has
    // nothing to build mini beans from. Both are errors in the request, so they throw.
    if (!bean || !bean->miniBeanSetup) throw std::runtime_error(enemy->toString() + " has not split into mini beans");
    for (int32_t i = 0; i < enemy::EnemyBean::MINI_BEAN_MAX_COUNT; ++i) {
        // The bean counted every mini bean on the field as it split: one that finds no room for
        // itself or its bomb leaves that count again, or the stage could never be cleared.
        if (enemyList.checkLengthOver() || subEnemyList.checkLengthOver()) {
            // Room is tested anew for each index. If only two fit, the first two are made and each
            // later index gives one count back.
            screenEnemyExit();
            continue;
        }
        createEnemyBomb(createEnemyMiniBean(bean, i));
    }
    // The split leaves a smaller stain than a death does: a hitR of 50 gives 30.
    createEnemyBlood(bean->hitR * 0.6, bean->point, bean->partPoint, bean->kind);
}

std::shared_ptr<enemy::Enemy> BattleScene::createEnemyMiniBean(const std::shared_ptr<enemy::EnemyBean>& bean,
                                                               int32_t index) {
    return addEnemy(std::make_shared<enemy::EnemyMiniBean>(bean->miniBeanSetup, index), false);
}

void BattleScene::createEnemyShot(const std::shared_ptr<enemy::Enemy>& enemy) {
    // With no room the shot is dropped, and frameSpawnRequests still closes the request.
    if (subEnemyList.checkLengthOver()) return;
    addShot(std::make_shared<enemy::EnemyShot>(enemy));
}

void BattleScene::createBossShot(const std::shared_ptr<enemy::Boss>& boss) {
    if (subEnemyList.checkLengthOver()) return;
    addShot(std::make_shared<enemy::BossShot>(boss));
}

// Shared by enemy and boss shots. Like a bomb, a shot brings a marker, but it is not handed back
// to the one that fired it. The callers test for room.
void BattleScene::addShot(const std::shared_ptr<enemy::SubEnemy>& shot) {
    gear.addChild(shot, LATTIX_POS);
    shot->setViewOrder(viewSceneOrder->addSubEnemy(shot, shot));
    subEnemyList.set(shot);
    createSighterEffect(shot->sighterEffect);
}

// A block is neither added to screenEnemy nor given an AI start or a bomb.
std::shared_ptr<enemy::EnemyBlock> BattleScene::createEnemyBamboo(const std::shared_ptr<stage::EnemyPlan>& plan) {
    auto block = std::make_shared<enemy::EnemyBlock>(plan);
    gear.addChild(block, LATTIX_POS);
    block->setViewOrder(viewSceneOrder->addEnemyBlock(block, block));
    enemyBlockList.set(block);
    return block;
}

std::shared_ptr<enemy::Boss> BattleScene::createBossRomanesca() {
    // Checked like every other insert, before the boss is made: a plan that asks for a sixth boss
    // at once is left out rather than ending the game.
    if (bossList.checkLengthOver()) {
        logging::Note note({logging::CommonTag::of(logging::CommonTag::Warning)});
        note.log("the boss list is full; a boss of the spawn plan is left out", LATTIX_POS);
        return nullptr;
    }
    auto boss = std::make_shared<enemy::BossRomanesca>(selectStage);
    gear.addChild(boss, LATTIX_POS);
    boss->setViewOrder(viewSceneOrder->addBoss(boss, boss));
    boss->startAiState();
    const SelectStage::Index stage = SelectStage::indexOf(selectStage);
    // The stage picks the formation of enemies that comes with the boss: Stage10Scene takes the
    // first, Stage20Scene the second and any other stage the third. A boss left out above never
    // gets this far, so its formation is not asked for either.
    enemyCreate->bossRomanescaEnemyCreate(
        stage == SelectStage::Stage10Scene   ? stage::BossRomanescaSelectFormation::Formation1Scene
        : stage == SelectStage::Stage20Scene ? stage::BossRomanescaSelectFormation::Formation2Scene
                                             : stage::BossRomanescaSelectFormation::Formation3Scene);
    bossList.set(boss);
    return boss;
}

void BattleScene::createEnemyPart(const Point& point, const Point& hitPoint, const Point& partPoint, double r,
                                  int32_t count, double size, double weight, EnemyClassKind::Index kind) {
    // Low quality leaves out the flying parts altogether, while stains are still made.
    if (lowQuality) return;
    // A group larger than the room left fills the room and no more.
    for (int32_t i = 0; i < count && !enemyPartList.checkLengthOver(); ++i) {
        auto part = std::make_shared<effect::EnemyPart>(point, hitPoint, partPoint, r, size, weight, kind);
        gear.addChild(part, LATTIX_POS);
        viewSceneOrder->addEnemyPart(part, part);
        enemyPartList.set(part);
    }
}

void BattleScene::createEnemyBlood(double r, const Point& point, const Point& partPoint, EnemyClassKind::Index kind) {
    // A single stain is simply left out when the list is full.
    if (enemyBloodList.checkLengthOver()) return;
    auto blood = std::make_shared<effect::EnemyBlood>(r, point, partPoint, kind);
    gear.addChild(blood, LATTIX_POS);
    viewSceneOrder->addEnemyBlood(blood, blood);
    enemyBloodList.set(blood);
}

}  // namespace sproutfall::scene::battle
