// The battle scene's hit resolution: the attack pass of each bullet and explosion, its order of
// targets, and the attacks' life counts.
#include "sproutfall/scene/battle/BattleScene.h"

#include <algorithm>

#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/HitArea.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/system/Combo.h"

namespace sproutfall::scene::battle {

using attack::AttackDisplayKind;
using attack::Bullet;
using attack::Explosion;
using attack::ExplosionPhase;

void BattleScene::frameAttackPass() {
    struct Pass {
        BattleScene& scene;
        explicit Pass(BattleScene& s) : scene(s) { scene.inAttackPass = true; }
        ~Pass() { scene.inAttackPass = scene.targetCirclesRead = false; }
    } pass(*this);
    targetCirclesRead = false;
    bulletList.loop([this](const std::shared_ptr<Bullet>& bullet) { a1(bullet->getAttackArea()); });
    explosionList.loop([this](const std::shared_ptr<Explosion>& explosion) {
        if (explosion->phase == ExplosionPhase::Normal) a1(explosion->getAttackArea());
    });
}

void BattleScene::frameLifeCounts() {
    bulletList.loop([this](const std::shared_ptr<Bullet>& bullet) { a2(bullet->getAttackArea()); });
    explosionList.loop([this](const std::shared_ptr<Explosion>& explosion) {
        if (explosion->phase == ExplosionPhase::Normal) a2(explosion->getAttackArea());
    });
}

int32_t BattleScene::objectHitSort(const enemy::HitAreaObject& a, const enemy::HitAreaObject& b) {
    if (a.hitSortY < b.hitSortY) return 1;
    if (a.hitSortY > b.hitSortY) return -1;
    return 0;
}

void BattleScene::connectHitList(const std::vector<std::shared_ptr<enemy::HitAreaObject>>& blocks,
                                 const std::vector<std::shared_ptr<enemy::HitAreaObject>>& enemies,
                                 const std::vector<std::shared_ptr<enemy::HitAreaObject>>& bosses,
                                 std::vector<std::shared_ptr<enemy::HitAreaObject>>& into) {
    into.clear();
    into.insert(into.end(), blocks.begin(), blocks.end());
    into.insert(into.end(), enemies.begin(), enemies.end());
    into.insert(into.end(), bosses.begin(), bosses.end());
}

namespace {

// Nearest the village first; targets on the same key keep their list order.
void sortHitList(std::vector<std::shared_ptr<enemy::HitAreaObject>>& list) {
    // A list of one is sorted already, and sorting it would still take a buffer.
    if (list.size() < 2) return;
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return BattleScene::objectHitSort(*a, *b) < 0; });
}

}  // namespace

namespace {

// Every occupied slot, or, with the circles read, only those the reach may touch.
template <typename T, typename F>
void eachTarget(const context::LoopVector<T>& list, TargetCircles* circles, const attack::AttackArea::Reach& reach,
                F&& function) {
    if (circles) {
        circles->eachInReach(list, reach, function);
        return;
    }
    for (int32_t slot = 0; slot < list.length; ++slot)
        if (const std::shared_ptr<T>& target = list.vector[size_t(slot)]) function(target);
}

}  // namespace

void BattleScene::a1(const std::shared_ptr<attack::AttackArea>& attack) {
    hitBlockList.clear();
    hitShotList.clear();
    hitBombList.clear();
    hitEnemyList.clear();
    hitBossList.clear();
    const bool circle = attack->isCircle();
    const bool limited = attack->penetrateCount.has_value();
    // What the attack cannot reach is not asked: asking changes nothing.
    const attack::AttackArea::Reach reach = attack->reach();
    if (inAttackPass && !targetCirclesRead) {
        blockCircles.read(enemyBlockList);
        subEnemyCircles.read(subEnemyList);
        enemyCircles.read(enemyList);
        bossCircles.read(bossList);
        targetCirclesRead = true;
    }
    const bool read = inAttackPass;
    bool touchedAny = false;
    auto touched = [&attack, &reach, &touchedAny](enemy::HitAreaObject& target) {
        const enemy::HitArea area(target.getHitAreaPoint(), target.hitR);
        const bool touches = reach.mayHit(area) && target.isHitValid(attack) && attack->hitTest(area);
        touchedAny = touchedAny || touches;
        return touches;
    };

    // A line stops at the nearest block it touches; the earlier block wins a tie.
    std::shared_ptr<enemy::HitAreaObject> blocking;
    eachTarget(enemyBlockList, read ? &blockCircles : nullptr, reach,
               [&](const std::shared_ptr<enemy::EnemyBlock>& block) {
                   if (!touched(*block)) return;
                   if (circle) {
                       hitBlockList.push_back(block);
                       return;
                   }
                   block->getHitEffectData(*attack);
                   if (!blocking || block->hitSortY > blocking->hitSortY) {
                       blocking = block;
                       hitBlockList.clear();
                       hitBlockList.push_back(block);
                   }
               });
    // What stands behind the blocking block is not even tested.
    auto behind = [&blocking](const enemy::HitAreaObject& target) {
        return blocking && target.hitSortY < blocking->hitSortY;
    };

    eachTarget(subEnemyList, read ? &subEnemyCircles : nullptr, reach,
               [&](const std::shared_ptr<enemy::SubEnemy>& subEnemy) {
                   if (behind(*subEnemy) || !touched(*subEnemy)) return;
                   (subEnemy->kind == enemy::SubEnemyClassKind::Shot ? hitShotList : hitBombList).push_back(subEnemy);
                   subEnemy->getHitEffectData(*attack);
                   if (attack->penetrationExplosion) subEnemy->setAllExplosionDamage();
               });

    // A shot in the way shields every enemy and boss from a limited attack.
    if (hitShotList.empty() || !limited) {
        eachTarget(enemyList, read ? &enemyCircles : nullptr, reach, [&](const std::shared_ptr<enemy::Enemy>& enemy) {
            if (behind(*enemy) || !touched(*enemy)) return;
            hitEnemyList.push_back(enemy);
            enemy->getHitEffectData(*attack);
        });
        eachTarget(bossList, read ? &bossCircles : nullptr, reach, [&](const std::shared_ptr<enemy::Boss>& boss) {
            if (behind(*boss) || !touched(*boss)) return;
            hitBossList.push_back(boss);
            boss->getHitEffectData(*attack);
        });
    }

    // Bombs first, each spending one; the farthest one struck sets how far shots go down for free.
    double bombReach = BOMB_REACH_START;
    if (limited) sortHitList(hitBombList);
    for (const auto& bomb : hitBombList) {
        if (!attack->isRestPenetrateCount()) continue;
        if (bomb->calcDamage(attack)) combo->incrementCombo(bomb->point);
        attack->penetrateCountDecrement();
        if (bomb->hitSortY < bombReach) bombReach = bomb->hitSortY;
    }

    if (limited) sortHitList(hitShotList);
    for (const auto& shot : hitShotList) {
        if (shot->hitSortY >= bombReach) {
            shot->calcDamage(attack);
        } else if (attack->isRestPenetrateCount()) {
            shot->calcDamage(attack);
            attack->penetrateCountDecrement();
        }
    }

    if (attack->isRestPenetrateCount()) {
        connectHitList(hitBlockList, hitEnemyList, hitBossList, hitBodyList);
        if (limited) sortHitList(hitBodyList);
        for (const auto& body : hitBodyList) {
            if (!attack->isRestPenetrateCount()) break;
            body->calcDamage(attack);
            attack->penetrateCountDecrement();
        }
        hitBodyList.clear();
    }
    hitBlockList.clear();
    hitShotList.clear();
    hitBombList.clear();
    hitEnemyList.clear();
    hitBossList.clear();

    // What a touched target's damage or a new effect may have changed is read again.
    if (touchedAny || attack->attackDisplayKind == AttackDisplayKind::Laser) targetCirclesRead = false;
    lists.drawRifleLine(*attack);
}

void BattleScene::a2(const std::shared_ptr<attack::AttackArea>& attack) { attack->lifeCountDecrement(); }

}  // namespace sproutfall::scene::battle
