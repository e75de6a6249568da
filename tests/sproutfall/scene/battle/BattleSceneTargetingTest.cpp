// The battle scene aiming the villager posts on the fake runtime: which enemy a post takes, the
// aim jitter and its draws, when the post fires, and what it does with a full bullet list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/enemy/BossRomanesca.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyTomato.h"
#include "sproutfall/scene/battle/tower/Tower.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

using namespace sproutfall::scene::battle;
using enemy::EnemyStateKind;
using platform::geom::Point;
using tower::TowerStateKind;

namespace {

// A walking enemy that stays as the test places it: the arrows fired at it pass through.
class StandingEnemy : public enemy::EnemyTomato {
public:
    StandingEnemy()
        : EnemyTomato(std::make_shared<stage::EnemyPlan>(enemy::EnemyClassKind::Tomato, 1, 0, 0, 0, 0, false)) {}
    void update() override {}
    bool isHitValid(const std::shared_ptr<attack::AttackArea>&) override { return false; }
};

class BattleSceneTargetingTest : public fakes::BattleFixture {
protected:
    // A battle with a level-1 post in each slot asked for: range 200, reload 70, shot time 63.
    std::shared_ptr<BattleScene> battleWithPosts(std::vector<bool> placed) {
        top->globalStatus->saveData->villageStatus->villagerPlaced = std::move(placed);
        auto scene = startPlayingBattle(SelectStage::Stage1Scene);
        random = scene->mersenne.get();
        return scene;
    }
    std::shared_ptr<StandingEnemy> enemyAt(BattleScene& scene, Point point, double hitR,
                                           EnemyStateKind::Index state = EnemyStateKind::Normal) {
        auto enemy = std::make_shared<StandingEnemy>();
        scene.gear.addChild(enemy, LATTIX_POS);
        scene.enemyList.set(enemy);
        enemy->point = point;
        enemy->hitPoint = {};
        enemy->z = 0;
        enemy->hitR = hitR;
        enemy->state = state;
        return enemy;
    }
    // The angle a post at x takes towards an aim point, with the two jitter draws of `draws`.
    static double expectedAngle(platform::random::MersenneTwister draws, double postX, Point aim) {
        aim.x += 10 * (2 * draws.nextReal() - 1);
        aim.y += 10 * (2 * draws.nextReal() - 1);
        return std::atan2(aim.y - 600, aim.x - postX);
    }
    // Whether the generator has moved since the copy was taken.
    bool drew(platform::random::MersenneTwister copy) { return copy.nextInt() != random->nextInt(); }

    platform::random::MersenneTwister* random = nullptr;
};

TEST_F(BattleSceneTargetingTest, ThePostAimsAtTheCandidateNearestTheVillageTheEarlierSlotOnATie) {
    auto scene = battleWithPosts({true, false, false, false});
    const auto& post = scene->towerList[0];
    enemyAt(*scene, {60, 450}, 10);
    auto first = enemyAt(*scene, {100, 500}, 10);
    first->hitPoint = {5, -60};  // the order goes by the position, the aim by the hit centre
    enemyAt(*scene, {20, 500}, 10);
    const platform::random::MersenneTwister before = *random;

    scene->checkTowerR(post);

    EXPECT_EQ(post->stateKind, TowerStateKind::ShotReady);
    EXPECT_EQ(post->count, 70);
    EXPECT_DOUBLE_EQ(post->angle, expectedAngle(before, 50, {105, 440}));
    platform::random::MersenneTwister afterTwo = before;
    afterTwo.nextInt();
    afterTwo.nextInt();
    EXPECT_EQ(afterTwo.nextInt(), random->nextInt()) << "exactly two draws";
}

TEST_F(BattleSceneTargetingTest, OnlyWalkingOrStaggeringEnemiesStrictlyInsideTheRangeAreCandidates) {
    auto scene = battleWithPosts({true, false, false, false});
    const auto& post = scene->towerList[0];
    // Circles that only touch the range do not overlap it.
    auto touching = enemyAt(*scene, {50, 380}, 20);
    for (auto state : {EnemyStateKind::Attain, EnemyStateKind::Shoot, EnemyStateKind::Remove})
        enemyAt(*scene, {50, 500}, 20, state);
    auto boss = std::make_shared<enemy::BossRomanesca>(scene->selectStage);
    scene->gear.addChild(boss, LATTIX_POS);
    scene->bossList.set(boss);
    boss->point = {50, 500};
    boss->hitR = 50;
    const platform::random::MersenneTwister before = *random;

    scene->checkTowerR(post);
    EXPECT_EQ(post->stateKind, TowerStateKind::Neutral);
    EXPECT_FALSE(drew(before)) << "no candidate, no draw";

    touching->point.y = std::nextafter(380.0, 400.0);
    scene->checkTowerR(post);
    EXPECT_EQ(post->stateKind, TowerStateKind::ShotReady);

    // A staggering enemy is a target too.
    touching->state = EnemyStateKind::Remove;
    enemyAt(*scene, {120, 520}, 20, EnemyStateKind::Damage);
    post->getState(TowerStateKind::Neutral);
    const platform::random::MersenneTwister again = *random;
    scene->checkTowerR(post);
    EXPECT_EQ(post->stateKind, TowerStateKind::ShotReady);
    EXPECT_DOUBLE_EQ(post->angle, expectedAngle(again, 50, {120, 520}));
}

TEST_F(BattleSceneTargetingTest, APostFiresEightFramesAfterItAimsAndAimsAgainOnceItsReloadIsOver) {
    auto scene = battleWithPosts({false, true, false, false});
    const auto& post = scene->towerList[1];
    enemyAt(*scene, {150, 450}, 10);
    std::vector<std::pair<int, std::string>> changes;
    TowerStateKind::Index last = post->stateKind;
    for (int frame = 1; frame <= 80; ++frame) {
        frames(1);
        if (post->stateKind != last) changes.emplace_back(frame, TowerStateKind::of(post->stateKind).name());
        last = post->stateKind;
    }
    EXPECT_THAT(changes,
                ::testing::ElementsAre(std::pair{1, std::string("ShotReady")}, std::pair{9, std::string("Shot")},
                                       std::pair{71, std::string("ShotReady")}, std::pair{79, std::string("Shot")}));
}

TEST_F(BattleSceneTargetingTest, PostsAimInSlotOrderAfterAllHaveBeenUpdated) {
    auto scene = battleWithPosts({false, true, true, false});
    enemyAt(*scene, {240, 450}, 10);
    const platform::random::MersenneTwister before = *random;
    frames(1);
    platform::random::MersenneTwister second = before;
    second.nextInt();
    second.nextInt();
    EXPECT_DOUBLE_EQ(scene->towerList[1]->angle, expectedAngle(before, 150, {240, 450}));
    EXPECT_DOUBLE_EQ(scene->towerList[2]->angle, expectedAngle(second, 330, {240, 450}));
    // Both aimed in the frame's targeting step, after both updates: both counts still stand at the reload.
    EXPECT_EQ(scene->towerList[1]->count, 70);
    EXPECT_EQ(scene->towerList[2]->count, 70);
}

TEST_F(BattleSceneTargetingTest, APostShootsEvenWhenTheBulletListIsFull) {
    auto scene = battleWithPosts({true, false, false, false});
    const auto& post = scene->towerList[0];
    for (int i = 0; i < BattleScene::BULLET_MAX_NUM; ++i)
        scene->createBullet(std::make_shared<attack::Bullet>(std::make_shared<attack::BulletSetup>(), Point{}, 0.0));
    post->getState(TowerStateKind::ShotReady);
    post->count = 63;
    scene->checkTowerR(post);
    EXPECT_EQ(post->stateKind, TowerStateKind::ShotReady) << "not before the count is below the shot time";
    post->count = 62;
    scene->checkTowerR(post);
    EXPECT_EQ(post->stateKind, TowerStateKind::Shot);
    EXPECT_EQ(scene->bulletList.count, BattleScene::BULLET_MAX_NUM);
    scene->checkTowerR(post);
    EXPECT_EQ(post->stateKind, TowerStateKind::Shot) << "a post that has shot is left alone";
}

TEST_F(BattleSceneTargetingTest, TheArrowFliesFromThePostAlongTheAngleChosenAtTheAim) {
    auto scene = battleWithPosts({false, false, false, true});
    const auto& post = scene->towerList[3];
    auto target = enemyAt(*scene, {400, 450}, 10);
    const platform::random::MersenneTwister before = *random;
    frames(1);
    const double aimed = expectedAngle(before, 430, {400, 450});
    // The aim stays where it was taken, wherever the target goes.
    target->point = {300, 300};
    frames(7);
    EXPECT_EQ(scene->bulletList.count, 0);
    frames(1);
    EXPECT_EQ(post->stateKind, TowerStateKind::Shot);
    ASSERT_EQ(scene->bulletList.count, 1);
    std::shared_ptr<attack::Bullet> arrow;
    scene->bulletList.loop([&](const std::shared_ptr<attack::Bullet>& b) { arrow = b; });
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->setup->displayKind, attack::BulletDisplayKind::Arrow);
    EXPECT_DOUBLE_EQ(arrow->setup->angle, aimed);
    EXPECT_DOUBLE_EQ(arrow->v, 20);
    EXPECT_NEAR(arrow->vXY.x, 20 * std::cos(aimed), 1e-9);
    EXPECT_NEAR(arrow->vXY.y, 20 * std::sin(aimed), 1e-9);
    // Made in the targeting step and moved once in the same frame: its head started a line length
    // (20) out from the post at (430, 600) and has flown one step of 20 since.
    EXPECT_EQ(arrow->distance, 20);
    EXPECT_NEAR(arrow->point.x, 430 + 40 * std::cos(aimed), 1e-9);
    EXPECT_NEAR(arrow->point.y, 600 + 40 * std::sin(aimed), 1e-9);
}

}  // namespace
