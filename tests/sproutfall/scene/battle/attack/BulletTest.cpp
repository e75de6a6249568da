// Bullets: the factory's three recipes by upgrade level, and in a battle the set-up (view,
// muzzle flash, head ahead of the muzzle, sound), the flight, the run-out rules (budgets, range,
// the walls for the bullets that stop there) and the grenade's stun blast where it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "fakes/BattleFixture.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

using namespace sproutfall::scene::battle;
using attack::Bullet;
using attack::BulletFactory;
using attack::BulletSetup;
using platform::geom::Point;
using sproutfall::scene::powerUp::data::VillageStatusImpl;
using ::testing::ElementsAre;

namespace {

// Builds bullets from known upgrade levels, then fires them into a running battle and follows them
// to their removal. Recipe tests flatten a bullet's setup into one string and compare it whole, so
// a changed value shows up beside its neighbours. Battle tests share the scene started in SetUp:
// they hand a bullet to it, step frames and take a missing gear parent as the sign of removal. A
// test that needs other levels replaces the scene's bulletFactory before it creates the bullet.
constexpr double pi = std::numbers::pi;

// Five upgrade levels move together here, so a recipe that differs between level 1 and level 5
// does not tell which of them caused the change.
std::shared_ptr<VillageStatusImpl> levels(int level) {
    auto status = std::make_shared<VillageStatusImpl>();
    status->playerPenetrationLevel = status->playerGrenadeLevel = level;
    status->villagerRangeLevel = status->villagerPowerLevel = status->villagerTriggerLevel = level;
    return status;
}

// An empty optional prints as a dash, which keeps it apart from a budget of 0: the arrow shows
// life- and the rifle shot life0.
std::string budget(const std::optional<int32_t>& b) { return b ? std::to_string(*b) : "-"; }

// Every field of a bullet's recipe, with its speed, in one line.
std::string recipe(const Bullet& bullet) {
    const BulletSetup& s = *bullet.setup;
    // The line is dereferenced below without a check, so recipe is meant for bullets whose shape
    // is a line.
    auto line = attack::AttackShape::lineOf(s.shape);
    std::ostringstream out;
    // Default stream formatting prints 250.0 as 250 and keeps six significant digits. The flags at
    // the end add a word only when set, so a word absent from an expected string asserts that the
    // flag is false.
    out << attack::BulletDisplayKind::of(s.displayKind).name() << " " << s.seKind.name() << "/" << s.hitSeKind.name()
        << " v" << bullet.v << " line" << line->length << "x" << line->width << " range" << s.range << " kb"
        << s.knockBackPower << " bind" << s.bindPower << " turn" << s.KnockBackAngleRevisionRate << " back"
        << s.backRevisionRate << " pen" << budget(s.penetrateMax) << " life" << budget(s.lifeMax) << " wait"
        << s.disappearCountMax << " offset" << s.firstOffset << (s.canBombPoint ? " bombs" : "")
        << (s.antiStick ? " line" : "") << (s.isWallHit ? " walls" : "")
        << (s.bulletForExplosion ? " +" + attack::BulletForExplosionKind::of(*s.bulletForExplosion).name() : "");
    return out.str();
}

TEST(BulletFactory, TheThreeRecipesByUpgradeLevel) {
    // The third factory has the same level 5 status as the second and differs only in the flag, so
    // a difference between their recipes comes from the flag.
    BulletFactory low(levels(1), false), high(levels(5), false), tutorial(levels(5), true);
    EXPECT_EQ(recipe(*low.createTowerBullet(-1, {50, 600}, tower::TowerKind::LightBowgun)),
              "Arrow Arrow01/Arrow02 v20 line20x2 range250 kb3 bind400 turn1 back0.5 pen1 life- wait0 offset20 walls");
    // Between levels 1 and 5 the arrow gains range, 250 to 502, and bind, 400 to 900; its speed,
    // line and penetration stay as they were.
    EXPECT_EQ(recipe(*high.createTowerBullet(-1, {50, 600}, tower::TowerKind::LightBowgun)),
              "Arrow Arrow01/Arrow02 v20 line20x2 range502 kb3 bind900 turn1 back0.5 pen1 life- wait0 offset20 walls");
    EXPECT_EQ(
        recipe(*low.createPlayerBullet(-1)),
        "Laser Rifle01/Hit02 v0 line800x2 range800 kb20 bind0 turn0.8 back0 pen1 life0 wait0 offset800 bombs line");
    EXPECT_EQ(
        recipe(*high.createPlayerBullet(-1)),
        "Laser Rifle01/Hit02 v0 line800x2 range800 kb20 bind0 turn0.8 back0 pen5 life0 wait0 offset800 bombs line");
    // With the flag set, the level 5 status still gives pen1, the same recipe as level 1, where
    // the plain factory gives pen5.
    EXPECT_EQ(
        recipe(*tutorial.createPlayerBullet(-1)),
        "Laser Rifle01/Hit02 v0 line800x2 range800 kb20 bind0 turn0.8 back0 pen1 life0 wait0 offset800 bombs line");
    EXPECT_EQ(recipe(*low.createFlickBullet(-1, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade)),
              "StunGrenade Grenade01/None v13 line40x20 range140 kb0 bind900 turn0.8 back0.5 pen1 life- wait0 offset40 "
              "line walls +StunGrenade");
    // The grenade's level changes speed, 13 to 25, and range, 140 to 220. The stun blast is named
    // in the recipe, but its radius is not part of this string.
    EXPECT_EQ(recipe(*high.createFlickBullet(-1, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade)),
              "StunGrenade Grenade01/None v25 line40x20 range220 kb0 bind900 turn0.8 back0.5 pen1 life- wait0 offset40 "
              "line walls +StunGrenade");
}

TEST(BulletFactory, EachBulletHasItsOwnRecipeAndStartsFromItsShooter) {
    BulletFactory factory(levels(1), false);
    Point post{330, 600};
    auto arrow = factory.createTowerBullet(-2, post, tower::TowerKind::LightBowgun);
    // Changing the caller's point after the bullet is made must not move the bullet, so the arrow
    // has to hold a copy.
    post.x = 0;
    EXPECT_EQ(arrow->point, (Point{330, 600}));
    auto shot = factory.createPlayerBullet(-1.2);
    auto grenade = factory.createFlickBullet(-1.4, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade);
    EXPECT_EQ(shot->point, (Point{240, 600}));
    EXPECT_EQ(grenade->point, (Point{240, 600}));
    // This compares the setup pointers, not their contents: a setup shared by two bullets would
    // let a change to one reach the other.
    EXPECT_NE(shot->setup, grenade->setup);
    EXPECT_EQ(arrow->setup->angle, -2);
    // The angle is held both in the setup and in the line shape, and the two must agree.
    EXPECT_EQ(attack::AttackShape::lineOf(arrow->setup->shape)->angle, -2);
    EXPECT_DOUBLE_EQ(shot->setup->cos, std::cos(-1.2));
    EXPECT_DOUBLE_EQ(shot->setup->sin, std::sin(-1.2));
    // Index 1 has no recipe, and the factory answers with an exception instead of an empty
    // pointer.
    EXPECT_THROW(
        factory.createFlickBullet(-1, static_cast<sproutfall::scene::battle::attack::FlickAttackKind::Index>(1)),
        std::runtime_error);
}

class BulletTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // Returns the same pointer it was given, so a test can still read the bullet's point and
    // distance after the scene has dropped it.
    std::shared_ptr<Bullet> fire(const std::shared_ptr<Bullet>& bullet) {
        scene->createBullet(bullet);
        return bullet;
    }
    // Frames until the bullet has left the list, at most `limit`.
    int framesToRemoval(const std::shared_ptr<Bullet>& bullet, int limit = 100) {
        // Counting starts at 1 and the parent is checked after each frame, so the result includes
        // the frame that removed the bullet. A bullet that outlives the limit gives -1, which
        // matches no expected count.
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (!bullet->gear.parent()) return f;
        }
        return -1;
    }
    // Searches all the plays recorded so far, so it shows that a sound was started but not when or
    // how often.
    bool played(const std::string& sound) {
        for (const auto& play : runtime.recordedAudio().plays)
            if (play.name == sound) return true;
        return false;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(BulletTest, TheRifleShotShowsItsFlashThroughTheKeepQueueAndStrikesInOnePass) {
    auto shot = fire(scene->bulletFactory->createPlayerBullet(-pi / 2));
    EXPECT_THAT(view().trace(), ElementsAre("addBullet([object Bullet])"));
    // The cast selects the bullet's BulletViewPeek base, whose address can differ from that of the
    // Bullet itself.
    EXPECT_EQ(view().calls[0].subject, static_cast<const attack::BulletViewPeek*>(shot.get()));
    EXPECT_TRUE(played("Rifle01Se"));
    // The flash waits in the keep queue, at the muzzle, along the shot.
    ASSERT_EQ(scene->effectKeepList.size(), 1u);
    auto flash = std::dynamic_pointer_cast<effect::DirectionEffect>(scene->effectKeepList[0]);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->effectKind, effect::DirectionEffectKind::Rifle);
    EXPECT_EQ(flash->point, (Point{240, 600}));
    EXPECT_EQ(flash->angle, -pi / 2);
    EXPECT_FALSE(flash->holdHitPoint);
    // The head stands one line length up the field, and a shot does not move.
    EXPECT_NEAR(shot->point.x, 240, 1e-9);
    // The muzzle is at y 600 and the first offset is 800, so straight up puts the head at 600 -
    // 800 = -200.
    EXPECT_NEAR(shot->point.y, -200, 1e-9);

    // With a life and a wait of 0, this one frame covers the hit pass, the end of the shot and its
    // removal.
    frames(1);
    EXPECT_NEAR(shot->attackArea->point.y, -200, 1e-9);
    EXPECT_EQ(shot->phase, attack::BulletPhase::Disappear);
    EXPECT_EQ(scene->bulletList.count, 0);
    EXPECT_FALSE(shot->gear.parent());
    EXPECT_THAT(view().traceOf({"removeBullet"}), ElementsAre("removeBullet([object Bullet])"));
    // The rifle line, made by the hit pass at full length, then the flash, made after the frame's hits.
    ASSERT_EQ(scene->effectList.count, 2);
    auto line = std::dynamic_pointer_cast<effect::DirectionEffect>(scene->effectList.vector[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->effectKind, effect::DirectionEffectKind::RifleLine);
    EXPECT_EQ(scene->effectList.vector[1], flash);
}

TEST_F(BulletTest, AnArrowFliesItsRangeByTheVillagersRangeLevel) {
    struct Case {
        int level;
        int frames;
    };
    // 250 and 502 units: the pass in which the distance reaches the range is its last.
    for (const Case& c : {Case{1, 13}, Case{5, 26}}) {
        // The range is fixed when the arrow is created, so each case needs its factory in place
        // before the shot.
        scene->bulletFactory = std::make_shared<BulletFactory>(levels(c.level), false);
        auto arrow = fire(scene->bulletFactory->createTowerBullet(-pi / 2, {150, 600}, tower::TowerKind::LightBowgun));
        EXPECT_NEAR(arrow->point.y, 580, 1e-9);  // the head starts one line length out
        EXPECT_TRUE(scene->effectKeepList.empty());
        // At 20 units a step, 12 steps make 240, short of 250, and 13 make 260. At level 5, 25
        // steps make 500, short of 502, and 26 make 520.
        EXPECT_EQ(framesToRemoval(arrow), c.frames) << c.level;
        EXPECT_NEAR(arrow->point.y, 580 - 20 * c.frames, 1e-9) << c.level;
    }
}

TEST_F(BulletTest, OnlyABulletThatStopsAtTheWallsRunsOutThere) {
    struct Case {
        double x;
        bool isWallHit;
        bool removed;
    };
    // Both walls count as reached at the exact value, 20 and 460, while a thousandth inside does
    // not. The bullets at -50 and 520 are already past the walls and stay, because they do not
    // stop there.
    const Case cases[] = {
        {20, true, true},    {20.001, true, false}, {460, true, true},  {459.999, true, false},
        {-50, false, false}, {520, false, false},   {240, true, false},
    };
    for (const auto& c : cases) {
        auto setup = std::make_shared<BulletSetup>();
        setup->displayKind = attack::BulletDisplayKind::Arrow;
        // A range of 1000 keeps the distance rule from ending the bullet in the single frame run
        // here, so a removal can only point to the walls.
        setup->range = 1000;
        setup->isWallHit = c.isWallHit;
        auto bullet = fire(std::make_shared<Bullet>(setup, Point{c.x, 300}, 0));
        frames(1);
        EXPECT_EQ(!bullet->gear.parent(), c.removed) << c.x << (c.isWallHit ? " walls" : "");
        // A survivor is taken out by hand so that bullets do not pile up from case to case.
        if (bullet->gear.parent()) scene->removeBullet(bullet);
    }
}

TEST_F(BulletTest, AGrenadeLeavesItsStunBlastWhereItIsRemoved) {
    auto grenade = fire(scene->bulletFactory->createFlickBullet(
        -pi / 2, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade));
    EXPECT_TRUE(played("Grenade01Se"));
    EXPECT_TRUE(scene->effectKeepList.empty());
    // 13 units a frame over 140: the 11th step reaches 143.
    EXPECT_EQ(framesToRemoval(grenade), 11);
    const Point end = grenade->point;
    // The head starts 40 units ahead of y 600, at 560, and 11 steps of 13 take it to 417.
    EXPECT_NEAR(end.y, 560 - 13 * 11, 1e-9);
    // The count must be exactly 1, since the loop below keeps the last blast it is given.
    ASSERT_EQ(scene->explosionList.count, 1);
    std::shared_ptr<attack::Explosion> blast;
    scene->explosionList.loop([&](const std::shared_ptr<attack::Explosion>& e) { blast = e; });
    EXPECT_EQ(blast->point, end);
    EXPECT_EQ(blast->getR(), 108);
    // The order matters: the blast is added before the view is told to remove the grenade.
    EXPECT_THAT(view().traceOf({"addExplosion", "removeBullet"}),
                ElementsAre("addExplosion([object Explosion])", "removeBullet([object Bullet])"));
    // A shake of a fifth of the radius, decayed once in the same frame.
    EXPECT_DOUBLE_EQ(scene->screenShakesReat, 108 * 0.2 * 0.6);
}

TEST_F(BulletTest, AGrenadeThrownAtAWallEndsThere) {
    // Nearly flat to the left at 25 a frame: past x 20 after 8 steps, short of its range of 220.
    scene->bulletFactory = std::make_shared<BulletFactory>(levels(5), false);
    auto grenade = fire(scene->bulletFactory->createFlickBullet(
        -pi + 0.1, sproutfall::scene::battle::attack::FlickAttackKind::StunGrenade));
    // The head starts near x 200.2 and loses about 24.9 a step: 7 steps leave it near 26.1, still
    // inside, and the 8th brings it to about 1.2.
    EXPECT_EQ(framesToRemoval(grenade), 8);
    EXPECT_LE(grenade->point.x, 20);
    // Eight steps of 25 make 200, under the range of 220, which shows that the wall ended the
    // flight and not the distance.
    EXPECT_LT(grenade->distance, grenade->setup->range);
    EXPECT_EQ(scene->explosionList.count, 1);
}

}  // namespace
