// Direction effects in a running battle: what each kind plays, how large, for how long, on which
// layer of the view and with which draws of the shared generator; where the muzzle flash and the
// shot's line stand; the finale's flash; the kind that never starts as one; and the marks held on
// a target, which end with their lives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "fakes/BattleFixture.h"
#include "fakes/EnemyBattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/util/BattleConstant.h"

using namespace sproutfall::scene::battle;
using effect::DirectionEffect;
using effect::DirectionEffectKind;
using platform::geom::Point;
using ::testing::ElementsAre;

namespace {

constexpr double pi = std::numbers::pi;

// Each test gets a battle already in play with its own generator, effect list and recorded view;
// effects are started through make() or by the battle itself.
class DirectionEffectTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // Makes a free effect: false means no holder, so `at` is where it stands and the last point
    // stays unused at zero. Starting it through the battle is what takes the random draws and puts
    // it on the view.
    std::shared_ptr<DirectionEffect> make(DirectionEffectKind::Index kind, Point at, double angle) {
        auto e = std::make_shared<DirectionEffect>(kind, at, angle, false, Point{0, 0});
        scene->createEffectObject(e);
        return e;
    }
    // Whether the battle's generator stands where `probe` stands.
    bool sameDraws(platform::random::MersenneTwister probe) { return scene->mersenne->nextInt() == probe.nextInt(); }
    std::shared_ptr<BattleScene> scene;
};

TEST_F(DirectionEffectTest, EachKindPlaysItsSectionAtItsSizeForItsLifeOnItsLayerWithItsDraws) {
    struct Case {
        DirectionEffectKind::Index kind;
        const char* section;
        double size;
        int life;
        bool spin;
        const char* layer;  // the add and remove operations' common part
    };
    const Case cases[] = {
        {DirectionEffectKind::SlowExplosion, "slowExplosion", 250, 38, true, "EventEffect"},
        {DirectionEffectKind::SlowAllExplosion, "slowExplosion", 200, 38, true, "EventEffect"},
        {DirectionEffectKind::AllExplosionBomb, "allBomb", 100, 25, true, "EventEffect"},
        {DirectionEffectKind::FlashLight, "flashLight", 6000, 24, false, "EventEffect"},
        {DirectionEffectKind::Dilapidated, "dilapidated", 100, 3000, false, "EventEffect"},
        {DirectionEffectKind::RifleHit, "rifleHit", 50, 7, true, "Effect"},
        {DirectionEffectKind::RifleHitBomb, "rifleHitBomb", 50, 11, true, "Effect"},
        {DirectionEffectKind::Rifle, "rifle", 100, 8, false, "RifleEffect"},
        {DirectionEffectKind::Bow, "bow", 50, 100, false, "Effect"},
        {DirectionEffectKind::RifleGraze, "rifleGraze", 100, 17, false, "Effect"},
    };
    // An angle other than zero, so that turn and offset both show: 0.25 radians is about 14.32
    // degrees.
    const double angle = 0.25;
    for (const Case& c : cases) {
        SCOPED_TRACE(DirectionEffectKind::of(c.kind).name());
        view().clear();
        auto probe = *scene->mersenne;
        // The copied generator predicts the first draw. A value of 0.3 gives -0.2 after the
        // subtraction and so a mirror of 1; from 0.5 upwards it is -1.
        const double mirror = probe.nextReal();
        auto e = make(c.kind, {100, 300}, angle);
        // The mirror first, then the spin of the kinds that spin, and nothing more.
        EXPECT_EQ(e->displayReverse, mirror - 0.5 < 0 ? 1 : -1);
        // The probe takes its second draw only for kinds that spin. A kind that drew without
        // spinning, or spun without drawing, would leave the two generators apart at the check
        // below.
        if (c.spin)
            EXPECT_DOUBLE_EQ(e->degreeAngle, probe.nextReal() * 360);
        else
            EXPECT_DOUBLE_EQ(e->degreeAngle, angle * 180 / pi);
        // The check itself advances the battle's generator by one, while the probe is passed by
        // value and stays. It is made once per kind, and the next round copies the generator
        // afresh.
        EXPECT_TRUE(sameDraws(probe));

        EXPECT_EQ(e->anime, c.section);
        EXPECT_EQ(e->size, c.size);
        EXPECT_EQ(e->lifeCount, c.life);
        EXPECT_EQ(e->getCurrentFrame(), e->logicClip->playhead.fetchSectionStartFrame(c.section));
        EXPECT_EQ(e->angle, angle) << "the pictures turn by the angle, whatever the spin";
        EXPECT_EQ(e->animusPoint, (Point{0, 0})) << "no drift";
        // Only the muzzle flash is moved from where it was made, 60 along its angle: from (100,
        // 300) at 0.25 radians to about (158.1, 314.8).
        const Point expected = c.kind == DirectionEffectKind::Rifle
                                   ? Point{100 + std::cos(angle) * 60, 300 + std::sin(angle) * 60}
                                   : Point{100, 300};
        EXPECT_NEAR(e->point.x, expected.x, 1e-9);
        EXPECT_NEAR(e->point.y, expected.y, 1e-9);
        EXPECT_THAT(view().trace(), ElementsAre(std::string("add") + c.layer + "([object DirectionEffect])"));

        // The last update is left to a battle frame, so the flag and the removal are both seen in
        // that frame: for a life of 7, six direct calls and one frame.
        for (int n = 1; n < c.life; ++n) e->update();
        EXPECT_FALSE(e->flagFallGround);
        EXPECT_EQ(e->point.x, expected.x) << "it never moves";
        frames(1);
        EXPECT_TRUE(e->flagFallGround) << "flagged by its last update";
        // Zero is exact because each round leaves the list empty before the next effect is made.
        EXPECT_EQ(scene->effectList.count, 0) << "and removed in that frame";
        EXPECT_THAT(view().traceOf({std::string("remove") + c.layer}), ::testing::SizeIs(1));
    }
}

TEST_F(DirectionEffectTest, TheShotsLineRunsFromSixtyOutOfThePlayerAndIsFullLengthOnlyForAMiss) {
    struct Case {
        Point linePoint;
        double angle;
        double size;
    };
    const Point& player = sproutfall::util::BattleConstant::PLAYER_POINT;
    const double up = -pi / 2;
    // Where a line fired straight up begins. It serves the expected lengths of the hit rows only,
    // all of which use that angle.
    const Point out{player.x, player.y - 60};
    // The player stands at (240, 600), so a line fired up begins at y 540; a foot point at y 200
    // is 340 away and gives 380. The last two rows each miss the miss point in one coordinate by a
    // fraction: (480, 799.5) gives about 393.5, not 800, so both coordinates must match exactly
    // before a shot counts as a miss.
    const Case cases[] = {
        // A miss leaves (480, 800) as the line point, whatever the angle.
        {{480, 800}, up, 800},
        {{480, 800}, 0, 800},
        // A hit: to the foot point and 40 past it.
        {{240, 200}, up, 340 + 40},
        {{480, 799.5}, up, std::hypot(480 - out.x, 799.5 - out.y) + 40},
        {{480.25, 800}, up, std::hypot(480.25 - out.x, 800 - out.y) + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linePoint.x << "," << c.linePoint.y << " at " << c.angle);
        view().clear();
        auto probe = *scene->mersenne;
        probe.nextReal();
        auto line = make(DirectionEffectKind::RifleLine, c.linePoint, c.angle);
        EXPECT_TRUE(sameDraws(probe)) << "the mirror only";
        // The line point decides the length alone; the line's own position comes from the player
        // and the angle.
        EXPECT_NEAR(line->point.x, player.x + std::cos(c.angle) * 60, 1e-9);
        EXPECT_NEAR(line->point.y, player.y + std::sin(c.angle) * 60, 1e-9);
        EXPECT_NEAR(line->size, c.size, 1e-9);
        EXPECT_EQ(line->lifeCount, 12);
        EXPECT_EQ(line->getCurrentFrame(), line->logicClip->playhead.fetchSectionStartFrame("rifleLine"));
        EXPECT_THAT(view().trace(), ElementsAre("addRifleEffect([object DirectionEffect])"));
        // Taken away by hand, since its 12 updates are not run here and it would otherwise stay in
        // the list for the next case.
        scene->removeEffectObject(line);
    }
}

TEST_F(DirectionEffectTest, AFiredShotShowsItsMuzzleFlashSixtyOutAndItsLineOfFullLength) {
    // Fired straight up with nothing in its way, so the line gets the length of a miss.
    scene->createBullet(scene->bulletFactory->createPlayerBullet(-pi / 2));
    frames(1);
    ASSERT_EQ(scene->effectList.count, 2);
    // The order in the list matters to this test: the line is added before the flash.
    auto line = std::dynamic_pointer_cast<DirectionEffect>(scene->effectList.vector[0]);
    auto flash = std::dynamic_pointer_cast<DirectionEffect>(scene->effectList.vector[1]);
    ASSERT_TRUE(line && flash);
    EXPECT_EQ(line->effectKind, DirectionEffectKind::RifleLine);
    EXPECT_EQ(line->size, 800);
    // Straight up from the player at y 600, 60 out gives 540 for the line and the flash alike.
    EXPECT_NEAR(line->point.y, 540, 1e-9);
    EXPECT_EQ(flash->effectKind, DirectionEffectKind::Rifle);
    EXPECT_NEAR(flash->point.x, 240, 1e-9);
    EXPECT_NEAR(flash->point.y, 540, 1e-9);
    // Both effects are already there, so these 8 frames outlast the flash but not the line. The 4
    // that follow make 12 and end the line too.
    frames(8);
    EXPECT_EQ(scene->effectList.count, 1) << "the flash lives 8 updates";
    frames(4);
    EXPECT_EQ(scene->effectList.count, 0) << "the line 12";
}

TEST_F(DirectionEffectTest, TheFinalesFlashStandsMidFieldSixtyTimesItsSizeFor24Updates) {
    scene->screenFlashLight();
    ASSERT_EQ(scene->effectList.count, 1);
    auto flash = std::dynamic_pointer_cast<DirectionEffect>(scene->effectList.vector[0]);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->point, (Point{240, 400}));
    EXPECT_EQ(flash->size, 6000);
    EXPECT_EQ(flash->lifeCount, 24);
    // Despite its name, isEffectLayer() answers with a layer kind, not with yes or no.
    EXPECT_EQ(flash->isEffectLayer(), effect::EffectLayerKind::Event);
}

TEST_F(DirectionEffectTest, AHeldMarkStandsAtItsHoldersOffsetUntilPlacedAndKeepsItsOwnOffset) {
    // With the held flag set the two points change roles: the first becomes the mark's own offset
    // from its holder, and the last becomes the position it has until a holder places it.
    auto mark =
        std::make_shared<DirectionEffect>(DirectionEffectKind::RifleGraze, Point{3, -4}, -pi / 2, true, Point{0, -30});
    EXPECT_EQ(mark->differencePoint, (Point{3, -4}));
    EXPECT_EQ(mark->point, (Point{0, -30}));
    EXPECT_TRUE(mark->holdHitPoint);
    mark->animusPoint = {1, 0};  // a drift would slide it across its holder
    scene->createEffectObject(mark);
    // One update adds the drift to the offset, taking x from 3 to 4, and leaves the position
    // alone. No holder takes part here, so nothing else could move the mark.
    mark->update();
    EXPECT_EQ(mark->differencePoint, (Point{4, -4}));
    EXPECT_EQ(mark->point, (Point{0, -30}));
}

TEST_F(DirectionEffectTest, ADebrisKindNeverStartsAsADirectionEffect) {
    try {
        make(DirectionEffectKind::BgPart, {100, 100}, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The kind's name is part of the message, so an error raised for another kind would not
        // pass.
        EXPECT_STREQ(e.what(), "ここに来るはずのないenum BgPart");
    }
}

// Uses the enemy fixture because held marks need a living target and a hit pass in which to be
// made.
class HeldMarksTest : public fakes::EnemyBattleFixture {};

TEST_F(HeldMarksTest, MarksLeftOnOneTargetEndWithTheirLivesSoItsListNeverFillsUp) {
    struct Case {
        DirectionEffectKind::Index kind;
        int life;
        int every;  // frames between two marks
        int marks;
    };
    // Many more marks than the target can hold at once, but never more alive at once.
    for (const Case& c :
         {Case{DirectionEffectKind::RifleGraze, 17, 1, 150}, Case{DirectionEffectKind::Bow, 100, 3, 80}}) {
        SCOPED_TRACE(DirectionEffectKind::of(c.kind).name());
        begin();
        auto t = tomato({200, 60});
        landed();
        // Starts anew for each kind and keeps the highest number of marks seen after any round of
        // frames.
        int32_t peak = 0;
        for (int n = 0; n < c.marks; ++n) {
            // The mark is made from within the hit pass, as a real hit would make it. The lambda
            // holds t and c by reference, so it must have run before this case's scope ends.
            hitPass->queued.push_back([&t, &c] { t->callDirectionEffect(c.kind, true); });
            frames(c.every);
            peak = std::max(peak, t->effectObjectList.count);
        }
        // Asserted first, because the counts below say nothing if the battle stopped on an error
        // part way through.
        ASSERT_FALSE(top->operationLogic->isErrorStop);
        EXPECT_EQ(t->state, enemy::EnemyStateKind::Normal) << "still on its way, its marks still its own";
        // A new mark every c.every frames, each living c.life, keeps about life / every alive: 17
        // / 1 = 17 and, in whole numbers, 100 / 3 = 33. The peak must reach that, which proves
        // marks really pile up, and may exceed it by at most 2, though 150 and 80 are made.
        EXPECT_GE(peak, c.life / c.every);
        EXPECT_LE(peak, c.life / c.every + 2);
    }
}

}  // namespace
