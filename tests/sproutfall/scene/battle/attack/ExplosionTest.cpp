// Explosions: the factory's three recipes and the stun blast's radius by grenade level, and in a
// battle the life of a blast from the frame it is made (one strike in the next frame, lingering
// to its removal, its clip one frame a frame) and the victory blast that never ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <sstream>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/ExplosionFactory.h"
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

using namespace sproutfall::scene::battle;
using attack::Explosion;
using attack::ExplosionFactory;
using attack::ExplosionPhase;
using platform::geom::Point;
using sproutfall::scene::powerUp::data::VillageStatusImpl;
using ::testing::ElementsAre;

namespace {

std::shared_ptr<VillageStatusImpl> grenadeLevel(int level) {
    auto status = std::make_shared<VillageStatusImpl>();
    status->playerGrenadeLevel = level;
    return status;
}

// Every field of a blast's recipe, with its centre, in one line.
std::string recipe(const Explosion& blast) {
    const attack::ExplosionSetup& s = *blast.setup;
    std::ostringstream out;
    out << attack::ExplosionDisplayKind::of(s.displayKind).name() << " " << s.seKind.toString() << "/"
        << s.hitSeKind.name() << " r" << s.r << " circle" << attack::AttackShape::radiusOf(s.shape) << " kb"
        << s.knockBackPower << " bind" << s.bindPower << " back" << s.backRevisionRate << " life"
        << (s.lifeMax ? std::to_string(*s.lifeMax) : "-") << " wait" << s.disappearCountMax
        << (s.canBombPoint ? " bombs" : "") << (s.antiStick ? " line" : "")
        << (s.penetrationExplosion ? " penetrating" : "") << " at " << blast.point.x << "," << blast.point.y;
    return out.str();
}

TEST(ExplosionFactory, TheThreeRecipes) {
    ExplosionFactory factory(grenadeLevel(2));
    EXPECT_EQ(recipe(*factory.createNormalExplosion(60, {100, 200})),
              "Normal Explosion01_03(Any)/None r60 circle60 kb20 bind0 back0 life1 wait30 bombs line at 100,200");
    EXPECT_EQ(
        recipe(*factory.createBulletForExplosion({120, 300}, attack::BulletForExplosionKind::StunGrenade)),
        "Normal Explosion04/None r132 circle132 kb20 bind1200 back1 life1 wait30 bombs line penetrating at 120,300");
    EXPECT_EQ(recipe(*factory.createAllExplosion()),
              "Normal ExplosionWin/None r800 circle800 kb0 bind0 back0 life- wait30 bombs line penetrating at 240,400");
}

TEST(ExplosionFactory, TheStunBlastGrowsWithTheSquareOfTheGrenadeLevel) {
    const double radius[] = {108, 132, 172, 228, 300};
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(ExplosionFactory(grenadeLevel(level))
                      .createBulletForExplosion({0, 0}, attack::BulletForExplosionKind::StunGrenade)
                      ->getR(),
                  radius[level - 1])
            << level;
}

// An enemy that stands still, takes every attack and writes down what struck it.
class StruckTarget : public fakes::ProbeEnemy {
public:
    using ProbeEnemy::ProbeEnemy;
    bool isHitValid(const std::shared_ptr<attack::AttackArea>&) override { return true; }
    bool calcDamage(const std::shared_ptr<attack::AttackArea>& area) override {
        mark(area->isCircle() ? "struck by a blast" : "struck by a line");
        return true;
    }
};

class ExplosionTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    std::shared_ptr<Explosion> onlyExplosion() {
        std::shared_ptr<Explosion> found;
        scene->explosionList.loop([&](const std::shared_ptr<Explosion>& e) { found = e; });
        return found;
    }
    bool played(const std::string& sound) {
        for (const auto& play : runtime.recordedAudio().plays)
            if (play.name == sound) return true;
        return false;
    }
    // A target in the open at a point.
    std::shared_ptr<StruckTarget> targetAt(Point at) {
        auto target = std::make_shared<StruckTarget>(&view(), "target");
        scene->gear.addChild(target, LATTIX_POS);
        scene->enemyList.set(target);
        target->point = at;
        target->hitPoint = {0, 0};
        target->z = 0;
        target->hitR = 10;
        return target;
    }
    std::vector<std::string> blastStrikes() { return view().traceOf({"target.struck by a blast"}); }
    // From the end of the frame F that made it: live into F + 1, whose hit pass is its only one
    // (it struck nothing in F, whose hit pass came before it was made), then lingering until the
    // removal step of F + 30; its clip from the section's first frame, one frame a frame.
    void expectOneStrikeAndRemovalAtThirty(const std::shared_ptr<Explosion>& blast) {
        ASSERT_TRUE(blast);
        EXPECT_THAT(blastStrikes(), ElementsAre()) << "in F";
        EXPECT_EQ(blast->phase, ExplosionPhase::Normal);
        EXPECT_EQ(blast->getAttackArea()->lifeCount, 0);
        EXPECT_EQ(blast->getCurrentFrame(), 1);
        EXPECT_EQ(blast->getAttackArea()->point, blast->point);
        view().clear();
        frames(1);  // F + 1
        EXPECT_THAT(blastStrikes(), ElementsAre("target.struck by a blast")) << "in F + 1";
        EXPECT_EQ(blast->phase, ExplosionPhase::Disappear);
        EXPECT_EQ(blast->disappearCount, 1);
        EXPECT_EQ(blast->getCurrentFrame(), 2);
        frames(28);  // F + 29, its last drawn frame
        EXPECT_THAT(blastStrikes(), ElementsAre("target.struck by a blast")) << "only once";
        EXPECT_TRUE(blast->gear.parent());
        EXPECT_EQ(blast->getCurrentFrame(), 30);
        EXPECT_THAT(view().traceOf({"removeExplosion"}), ElementsAre());
        frames(1);  // F + 30
        EXPECT_FALSE(blast->gear.parent());
        EXPECT_EQ(scene->explosionList.count, 0);
        EXPECT_THAT(view().traceOf({"removeExplosion"}), ElementsAre("removeExplosion([object Explosion])"));
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(ExplosionTest, ABombBlastStrikesInTheFrameAfterItIsMadeAndIsRemovedThirtyFramesOn) {
    auto tomato = scene->createEnemyTomato(fakes::plan(enemy::EnemyClassKind::Tomato));
    scene->createEnemyBomb(tomato);
    auto bomb = std::dynamic_pointer_cast<enemy::EnemyBomb>(tomato->possessionBomb);
    ASSERT_TRUE(bomb);
    bomb->explosionR = 60;
    frames(1);  // the bomb takes its place on its carrier
    bomb->state = enemy::EnemyBombStateKind::Remove;
    targetAt(bomb->getHitAreaPoint());
    view().clear();
    frames(1);  // F: the bomb goes off in the deaths step
    auto blast = onlyExplosion();
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->getR(), 60);
    EXPECT_EQ(blast->point, bomb->getHitAreaPoint());
    EXPECT_THAT(view().traceOf({"addExplosion"}), ElementsAre("addExplosion([object Explosion])"));
    EXPECT_TRUE(played("Explosion01Se"));
    EXPECT_FALSE(blast->getAttackArea()->penetrationExplosion);
    expectOneStrikeAndRemovalAtThirty(blast);
}

TEST_F(ExplosionTest, AStunBlastMadeWhereAGrenadeEndsLivesTheSameWay) {
    auto grenade = scene->bulletFactory->createFlickBullet(
        -std::numbers::pi / 2, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade);
    scene->createBullet(grenade);
    // In its way: the grenade ends on it, in the ends step after the hit pass that struck it.
    targetAt({240, 500});
    view().clear();
    while (grenade->gear.parent()) frames(1);  // F: the grenade is removed in the ends step
    EXPECT_THAT(view().traceOf({"target.struck by a line", "target.struck by a blast"}),
                ElementsAre("target.struck by a line"));
    auto blast = onlyExplosion();
    ASSERT_TRUE(blast);
    EXPECT_TRUE(played("Explosion04Se"));
    EXPECT_TRUE(blast->getAttackArea()->penetrationExplosion);
    expectOneStrikeAndRemovalAtThirty(blast);
}

TEST_F(ExplosionTest, TheVictoryBlastNeverEnds) {
    auto blast = scene->explosionFactory->createAllExplosion();
    scene->createExplosion(blast);
    EXPECT_TRUE(played("ExplosionWinSe"));
    frames(120);
    EXPECT_EQ(blast->phase, ExplosionPhase::Normal);
    EXPECT_TRUE(blast->getAttackArea()->isRestLifeCount());
    EXPECT_EQ(blast->getAttackArea()->point, (Point{240, 400}));
    EXPECT_EQ(scene->explosionList.count, 1);
}

}  // namespace
