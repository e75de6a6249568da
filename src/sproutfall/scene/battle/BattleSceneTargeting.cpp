// The battle scene's villager-post targeting: the posts registered, aimed at the enemy nearest
// the village and told when to fire.
#include "sproutfall/scene/battle/BattleScene.h"

#include <cmath>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/util/BattleConstant.h"
#include "sproutfall/util/MathS.h"

namespace sproutfall::scene::battle {

using platform::geom::Point;
using util::BattleConstant;

void BattleScene::addTowerView(const std::shared_ptr<tower::Tower>& post) {
    gear.addChild(post, LATTIX_POS);
    post->setViewOrder(viewSceneOrder->addTower(post, post));
}

// Aiming and firing happen in separate calls. A post that is neither Shot nor ShotReady looks for
// a target, stores the angle and becomes ShotReady; a later call, once count is below shotTime,
// fires along that stored angle without looking at the enemy again. A post in Shot is skipped
// until its state changes elsewhere.
void BattleScene::checkTowerR(const std::shared_ptr<tower::Tower>& post) {
    using tower::TowerStateKind;
    if (post->stateKind == TowerStateKind::Shot) return;
    if (post->stateKind == TowerStateKind::ShotReady) {
        if (post->count >= post->shotTime) return;
        // A full bullet list leaves the arrow out; the post has shot all the same.
        const Point from = post->point;
        if (auto bolt = bulletFactory->createTowerBullet(post->angle, from, post->towerKind)) createBullet(bolt);
        post->getState(TowerStateKind::Shot);
        return;
    }

    towerCandidateList.clear();
    enemyList.loop([this, &post](const std::shared_ptr<enemy::Enemy>& enemy) {
        if (enemy->checkTowerValidStatus() &&
            util::MathS::toHitTestCircle(enemy->getHitAreaPoint(), post->point, enemy->hitR, post->towerR))
            towerCandidateList.push_back(enemy);
    });
    // With nobody in range the post keeps its state and draws no random numbers, so the search
    // repeats on the next call.
    if (towerCandidateList.empty()) return;
    Point aim = enemyHitSearchTop(towerCandidateList)->getHitAreaPoint();
    towerCandidateList.clear();
    // Scatters the aim separately on each axis: a draw of 0.75 adds 10 * (1.5 - 1) = 5, a draw of
    // 0.5 adds nothing.
    aim.x += 10 * (2 * mersenne->nextReal() - 1);
    aim.y += 10 * (2 * mersenne->nextReal() - 1);
    post->getAngle(std::atan2(aim.y - util::BattleConstant::PLAYER_POINT.y, aim.x - post->point.x));
    post->getState(TowerStateKind::ShotReady);
    post->reloadMax();
}

// The list must not be empty, since front() is read unchecked. The largest y wins and the strict
// comparison keeps the earlier enemy on a tie: of 300, 420 and 420 the second is returned.
std::shared_ptr<enemy::Enemy> BattleScene::enemyHitSearchTop(
    const std::vector<std::shared_ptr<enemy::Enemy>>& enemies) {
    std::shared_ptr<enemy::Enemy> top = enemies.front();
    for (const auto& enemy : enemies)
        if (enemy->point.y > top->point.y) top = enemy;
    return top;
}

}  // namespace sproutfall::scene::battle
