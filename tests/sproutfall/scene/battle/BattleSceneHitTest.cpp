// The attack pass of the battle scene: which targets an attack touches, which of them its
// penetration reaches and in which order, bombs first with their combo, enemy shots shielding what
// stands behind them, the bomb reach that lets nearer shots go for free, the nearest bamboo block
// stopping a line, explosions serving everything unsorted, and the rifle line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/AttackShapeLine.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/util/SeKind.h"

using namespace sproutfall::scene::battle;
using fakes::RecordingBattleView;
using platform::geom::Point;
using ::testing::ElementsAre;

namespace {

// A target that writes down its hit check and its damage, and answers as it is told.
template <typename Base>
class Target : public Base {
public:
    using Base::Base;
    bool isHitValid(const std::shared_ptr<attack::AttackArea>&) override {
        this->mark("isHitValid");
        return valid;
    }
    bool calcDamage(const std::shared_ptr<attack::AttackArea>&) override {
        this->mark("calcDamage");
        return kill;
    }
    bool valid = true;
    bool kill = true;
};

class HitCombo : public fakes::ProbeCombo {
public:
    using ProbeCombo::ProbeCombo;
    void incrementCombo(const Point& at) override {
        mark("incrementCombo(" + RecordingBattleView::pointText(at) + ")");
    }
};

class BattleSceneHitTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage5Scene);
        scene->combo = std::make_shared<HitCombo>(&view(), "combo");
    }

    // Every target stands on the line x = 240 at the depth of its key, its hit circle on its point.
    template <typename T, typename List>
    std::shared_ptr<T> put(List& list, std::shared_ptr<T> target, double key) {
        scene->gear.addChild(target, LATTIX_POS);
        list.set(target);
        target->point = {240, key};
        target->z = 0;
        target->hitPoint = {0, 0};
        target->hitR = 10;
        target->hitSortY = key;
        return target;
    }
    std::shared_ptr<Target<fakes::ProbeEnemy>> enemyAt(const std::string& name, double key) {
        return put(scene->enemyList, std::make_shared<Target<fakes::ProbeEnemy>>(&view(), name), key);
    }
    std::shared_ptr<Target<fakes::ProbeSubEnemy>> subAt(const std::string& name, double key,
                                                        enemy::SubEnemyClassKind::Index kind) {
        auto sub = put(scene->subEnemyList, std::make_shared<Target<fakes::ProbeSubEnemy>>(&view(), name), key);
        sub->kind = kind;
        return sub;
    }
    std::shared_ptr<Target<fakes::ProbeSubEnemy>> bombAt(const std::string& name, double key) {
        return subAt(name, key, enemy::SubEnemyClassKind::Bomb);
    }
    std::shared_ptr<Target<fakes::ProbeSubEnemy>> shotAt(const std::string& name, double key) {
        return subAt(name, key, enemy::SubEnemyClassKind::Shot);
    }
    std::shared_ptr<Target<fakes::ProbeBoss>> bossAt(const std::string& name, double key) {
        return put(scene->bossList, std::make_shared<Target<fakes::ProbeBoss>>(&view(), name), key);
    }
    std::shared_ptr<Target<fakes::ProbeBlock>> probeBlockAt(const std::string& name, double key) {
        return put(scene->enemyBlockList, std::make_shared<Target<fakes::ProbeBlock>>(&view(), name), key);
    }

    // The rifle: a line up the field along x = 240 from y 0 to y 800.
    static std::shared_ptr<attack::AttackArea> laser(
        std::optional<int32_t> penetration, attack::AttackDisplayKind::Index look = attack::AttackDisplayKind::Arrow) {
        const double up = -std::numbers::pi / 2;
        auto line = std::make_shared<attack::AttackShapeLine>(up, 800, 2, std::cos(up), std::sin(up));
        auto area = std::make_shared<attack::AttackArea>(attack::AttackShape::line(line), look,
                                                         sproutfall::util::SeKind::of(sproutfall::util::SeKind::None),
                                                         0, 0, 0, 0, penetration, std::nullopt, true, false, false);
        area->move({240, 0});
        return area;
    }
    // A blast over the whole field, unlimited like every explosion.
    static std::shared_ptr<attack::AttackArea> blast(bool penetrating) {
        auto area = std::make_shared<attack::AttackArea>(
            attack::AttackShape::circle(1000), attack::AttackDisplayKind::NormalExplosion,
            sproutfall::util::SeKind::of(sproutfall::util::SeKind::None), 0, 0, 0, 0, std::nullopt, std::nullopt, true,
            false, penetrating);
        area->move({240, 400});
        return area;
    }
    std::vector<std::string> hits(const std::shared_ptr<attack::AttackArea>& area) {
        view().clear();
        scene->a1(area);
        return view().trace();
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(BattleSceneHitTest, BombsComeFirstAndRaiseTheComboEvenFarUpTheField) {
    auto nearEnemy = enemyAt("enemy", 500);
    bombAt("bomb", 100);
    auto area = laser(1);
    EXPECT_THAT(hits(area), ElementsAre("bomb.isHitValid", "enemy.isHitValid", "bomb.calcDamage",
                                        "combo.incrementCombo(240, 100)"));
    EXPECT_EQ(area->penetrateCount, 0);
    // Touched though not reached: it still takes where the line struck it.
    EXPECT_EQ(nearEnemy->hitEffectPoint.x, 0);
    EXPECT_EQ(nearEnemy->hitEffectAngle, -std::numbers::pi / 2);

    // A bomb's hit that does not kill still spends the penetration.
    scene->subEnemyList.vector[0].reset();
    --scene->subEnemyList.count;
    auto dud = bombAt("dud", 300);
    dud->kill = false;
    EXPECT_THAT(hits(laser(1)), ElementsAre("dud.isHitValid", "enemy.isHitValid", "dud.calcDamage"));
}

TEST_F(BattleSceneHitTest, AShotNearerThanTheBombReachGoesForFreeAndShieldsEveryEnemyAndBoss) {
    // Penetration 1, a bomb at 300 and a shot at 400: both are destroyed, and nothing else is even
    // tested, though the enemy and the boss stand nearer than both.
    enemyAt("enemy", 600);
    bossAt("boss", 700);
    shotAt("shot", 400);
    bombAt("bomb", 300);
    auto area = laser(1);
    EXPECT_THAT(hits(area), ElementsAre("shot.isHitValid", "bomb.isHitValid", "bomb.calcDamage",
                                        "combo.incrementCombo(240, 300)", "shot.calcDamage"));
    EXPECT_EQ(area->penetrateCount, 0);
}

TEST_F(BattleSceneHitTest, AShotSpendsPenetrationBeyondTheBombReachAndTheRestIsNotSpentOnEnemies) {
    // Penetration 2, a shot at 200 and two enemies: the shot takes one, the enemies are untouched.
    enemyAt("enemy1", 500);
    shotAt("shot", 200);
    enemyAt("enemy2", 100);
    auto area = laser(2);
    EXPECT_THAT(hits(area), ElementsAre("shot.isHitValid", "shot.calcDamage"));
    EXPECT_EQ(area->penetrateCount, 1);
}

TEST_F(BattleSceneHitTest, TheBombReachStartsAtTheFieldsBottomEdge) {
    // No bomb struck: a shot at 800 goes for free, one just above spends the only penetration,
    // and the farthest is passed over.
    shotAt("far", 500);
    shotAt("edge", 800);
    shotAt("above", 799);
    auto area = laser(1);
    EXPECT_THAT(hits(area), ElementsAre("far.isHitValid", "edge.isHitValid", "above.isHitValid", "edge.calcDamage",
                                        "above.calcDamage"));
    EXPECT_EQ(area->penetrateCount, 0);
}

TEST_F(BattleSceneHitTest, ALimitedAttackServesBodiesNearestFirstWhileItsPenetrationLasts) {
    enemyAt("far", 100);
    bossAt("boss", 450);
    enemyAt("near", 500);
    enemyAt("mid", 300);
    enemyAt("tie", 300);
    auto refused = enemyAt("refused", 400);
    refused->valid = false;
    std::vector<std::string> trace = hits(laser(4));
    trace.erase(trace.begin(), trace.begin() + 6);
    // Equal keys keep their list order.
    EXPECT_THAT(trace, ElementsAre("near.calcDamage", "boss.calcDamage", "mid.calcDamage", "tie.calcDamage"));
}

TEST_F(BattleSceneHitTest, AnExplosionDamagesEverythingItTouchesInListOrderBombsFirstAndNeverSorts) {
    enemyAt("enemy1", 100);
    enemyAt("enemy2", 500);
    shotAt("shot1", 200);
    bombAt("bomb1", 100);
    auto shot2 = shotAt("shot2", 600);
    auto bomb2 = bombAt("bomb2", 700);
    bomb2->kill = false;
    bossAt("boss", 300);
    auto block = probeBlockAt("block", 50);
    enemyAt("enemy3", 300);
    auto area = blast(true);
    std::vector<std::string> trace = hits(area);
    EXPECT_THAT(trace, ElementsAre("block.isHitValid", "shot1.isHitValid", "bomb1.isHitValid", "shot2.isHitValid",
                                   "bomb2.isHitValid", "enemy1.isHitValid", "enemy2.isHitValid", "enemy3.isHitValid",
                                   "boss.isHitValid", "bomb1.calcDamage", "combo.incrementCombo(240, 100)",
                                   "bomb2.calcDamage", "shot1.calcDamage", "shot2.calcDamage", "block.calcDamage",
                                   "enemy1.calcDamage", "enemy2.calcDamage", "enemy3.calcDamage", "boss.calcDamage"));
    EXPECT_FALSE(area->penetrateCount.has_value());
    // A penetrating blast marks the bombs and shots it touches, and nothing else.
    EXPECT_TRUE(shot2->allExplosionDamage && bomb2->allExplosionDamage);
    EXPECT_FALSE(scene->enemyList.vector[0]->allExplosionDamage);

    bomb2->allExplosionDamage = false;
    hits(blast(false));
    EXPECT_FALSE(bomb2->allExplosionDamage);
}

TEST_F(BattleSceneHitTest, ALineStopsAtTheNearestBambooBlockAndWhatStandsBehindItIsNotTested) {
    // A standing block, which a line shakes but does not break.
    auto standing = scene->createEnemyBamboo(fakes::plan(enemy::EnemyClassKind::Bamboo));
    standing->point = {240, 350};
    standing->z = 0;
    standing->hitPoint = {0, 0};
    standing->hitR = 10;
    standing->hitSortY = 350;
    standing->state = enemy::EnemyBlockStateKind::Normal;
    auto farBlock = probeBlockAt("farBlock", 200);
    auto tiedBlock = probeBlockAt("tiedBlock", 350);
    enemyAt("behind", 300);
    enemyAt("level", 350);
    shotAt("shotBehind", 340);
    bombAt("bombBehind", 100);
    enemyAt("front", 400);
    bossAt("bossBehind", 349);
    auto area = laser(3, attack::AttackDisplayKind::Laser);
    EXPECT_THAT(hits(area),
                ElementsAre("farBlock.isHitValid", "tiedBlock.isHitValid", "level.isHitValid", "front.isHitValid",
                            "front.calcDamage", "callEnemyBlockAnime([object EnemyBlock], damage)", "level.calcDamage",
                            "addRifleEffect([object DirectionEffect])"));
    // The nearer block took the line's damage and spent one; the tie left the earlier block; the
    // blocks the line went on to touch still took where it struck them.
    EXPECT_EQ(area->penetrateCount, 0);
    EXPECT_EQ(farBlock->hitEffectAngle, -std::numbers::pi / 2);
    EXPECT_EQ(tiedBlock->hitEffectAngle, -std::numbers::pi / 2);

    // A blast serves every block it touches.
    std::vector<std::string> trace = hits(blast(false));
    EXPECT_THAT(trace, ::testing::IsSupersetOf({"farBlock.calcDamage", "tiedBlock.calcDamage", "behind.calcDamage",
                                                "bombBehind.calcDamage", "bossBehind.calcDamage"}));
}

TEST_F(BattleSceneHitTest, ALaserLeavesItsRifleLineAtItsLastStrikeOrAtFullLengthWhenItTouchedNothing) {
    auto area = laser(1, attack::AttackDisplayKind::Laser);
    scene->a1(area);
    scene->a1(laser(1));
    ASSERT_EQ(scene->effectList.count, 1);
    auto line = std::dynamic_pointer_cast<effect::DirectionEffect>(scene->effectList.vector[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->effectKind, effect::DirectionEffectKind::RifleLine);
    // It starts 60 out from the player and, given (480, 800), runs the full 800.
    EXPECT_NEAR(line->point.x, 240, 1e-9);
    EXPECT_NEAR(line->point.y, 540, 1e-9);
    EXPECT_EQ(line->size, 800);
    EXPECT_EQ(line->angle, -std::numbers::pi / 2);
    EXPECT_FALSE(line->holdHitPoint);

    // The last struck target sets it, whether or not the penetration reached it.
    enemyAt("near", 500);
    auto far = enemyAt("far", 200);
    far->point.x = 245;
    scene->a1(laser(1, attack::AttackDisplayKind::Laser));
    ASSERT_EQ(scene->effectList.count, 2);
    auto second = std::dynamic_pointer_cast<effect::DirectionEffect>(scene->effectList.vector[1]);
    ASSERT_TRUE(second);
    // To the foot point (240, 200) and 40 past it.
    EXPECT_NEAR(second->size, 340 + 40, 1e-9);
}

}  // namespace
