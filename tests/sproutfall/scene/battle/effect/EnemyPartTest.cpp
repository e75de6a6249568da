// Flying parts in a running battle: the launch and the picture drawn from the shared generator
// at start (eight draws, all in logic), gravity, the defence line, the bounces that halve the
// ground speed and the spin, the landing at the resting height, and the landing's removal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"

using platform::geom::Point;
using sproutfall::scene::battle::effect::EnemyPart;
using sproutfall::scene::battle::enemy::EnemyClassKind;

namespace {

// Throws enemy parts in a playing battle and follows them from the random launch to the landing.
// Parts are made through the scene, so their start has run before a test sees them. The physics
// tests then overwrite the drawn values and call move() directly, which keeps the rest of the
// battle out of the sums; the last test runs whole frames to see the scene remove the landed part.
// Heights are negative above the ground, and a part rests at minus its size.
class EnemyPartTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // One part made the way a death makes it; the newest in the battle's list.
    std::shared_ptr<EnemyPart> launch(EnemyClassKind::Index kind, double r = 80, double size = 20, double weight = 15,
                                      Point at = {200, 300}, Point hit = {0, -30}, Point partPoint = {0, 0}) {
        // The new part is recognised as the one that was not in the list before, whatever order
        // the loop visits. The result stays null if none was made.
        std::set<EnemyPart*> before;
        scene->enemyPartList.loop([&](const std::shared_ptr<EnemyPart>& p) { before.insert(p.get()); });
        scene->createEnemyPart(at, hit, partPoint, r, 1, size, weight, kind);
        std::shared_ptr<EnemyPart> made;
        scene->enemyPartList.loop([&](const std::shared_ptr<EnemyPart>& p) {
            if (!before.count(p.get())) made = p;
        });
        return made;
    }
    // A part in mid-air with a launch of the test's choosing.
    std::shared_ptr<EnemyPart> flying(EnemyClassKind::Index kind, double weight, double size) {
        auto part = launch(kind);
        part->partWeight = weight;
        part->partSize = size;
        // Gravity was worked out from the drawn weight at the start, so it has to be set again to
        // match the new one. Speeds, spin and height keep their launch values until the test sets
        // them.
        part->gravityZ = weight / 20 + 1;
        part->point = {200, 300};
        part->rotation = 0;
        return part;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(EnemyPartTest, ItsStartTakesEightDrawsForItsSizeMirrorLaunchSpinAndPicture) {
    struct Case {
        EnemyClassKind::Index kind;
        double r, size, weight;
    };
    std::set<int32_t> pictures;
    int mirrored = 0, reversedSpin = 0;
    for (int round = 0; round < 12; ++round) {
        for (Case c : {Case{EnemyClassKind::Tomato, 80, 20, 15}, Case{EnemyClassKind::Onion, 60, 28, 25},
                       Case{EnemyClassKind::Romanesca, 140, 50, 15}}) {
            auto next = *scene->mersenne;
            double d[8];
            // The index is the order of the draws: size and weight factor, mirror, sideways speed,
            // ground speed in y, upward speed, spin, spin direction, picture.
            for (double& v : d) v = next.nextReal();
            auto part = launch(c.kind, c.r, c.size, c.weight, {150, 320}, {4, -30}, {0, -80});
            ASSERT_TRUE(part);
            EXPECT_EQ(scene->mersenne->nextInt(), next.nextInt()) << "eight draws, no more";

            // The factor runs from 0.75 to 1.25 and scales weight and size together. A larger part
            // is therefore heavier and launched more slowly: at factor 1, 80 / 15 gives about
            // 5.33.
            const double s = (d[0] - 0.5) / 2 + 1;
            const double weight = c.weight * s, size = c.size * s, launchSpeed = c.r / weight;
            EXPECT_DOUBLE_EQ(part->partSize, size);
            EXPECT_DOUBLE_EQ(part->partWeight, weight);
            EXPECT_DOUBLE_EQ(part->gravityZ, weight / 20 + 1) << "from the scaled weight";
            EXPECT_EQ(part->displayReverse, d[1] - 0.5 < 0 ? 1 : -1);
            EXPECT_DOUBLE_EQ(part->animusPoint.x, launchSpeed * (2 * d[2] - 1));
            EXPECT_DOUBLE_EQ(part->animusPoint.y, launchSpeed * (d[3] - 0.5));
            // The part is always thrown upwards, at 3.5 to 4.5 times the launch speed.
            EXPECT_DOUBLE_EQ(part->animusZ, -(launchSpeed * (d[4] + 3.5)));
            // Small parts spin faster: size 20 gives 0.2 to 1.2 an update, size 40 half of that.
            const double spin = 20 / size * (d[5] + 0.2);
            EXPECT_DOUBLE_EQ(part->animusRotation, d[6] - 0.5 >= 0 ? -spin : spin);
            // The sum before rounding down runs from 0.0001 to just under 7, so the picture is 1
            // to 7. A draw of 0.5 gives 3.5, rounded down to 3, and picture 4.
            EXPECT_EQ(part->pictureNumber, int32_t(std::floor(-0.4999 + 6.9998 * d[7] + 0.5)) + 1);
            // Thrown from its hit point and part offset, its height the offsets' sum.
            EXPECT_EQ(part->point.x, 154);
            // 320 - 30 - 80 = 210, and the height is -30 - 80 = -110: the vertical offsets count
            // in both.
            EXPECT_EQ(part->point.y, 210);
            EXPECT_EQ(part->z, -110);
            EXPECT_EQ(part->rotation, 0);
            pictures.insert(part->pictureNumber);
            mirrored += part->displayReverse < 0;
            reversedSpin += part->animusRotation < 0;
            scene->removeEnemyPart(part);
        }
    }
    // The set is sorted and holds no duplicates, so this asks that each of the seven pictures came
    // up among the 36 parts.
    EXPECT_THAT(pictures, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_GT(mirrored, 0);
    EXPECT_GT(reversedSpin, 0);
}

TEST_F(EnemyPartTest, EachUpdateAddsItsGravityThenMovesAndSpins) {
    auto part = flying(EnemyClassKind::Pumpkin, 20, 30);
    part->z = -200;
    part->animusZ = -10;
    part->animusPoint = {3, -2};
    part->animusRotation = 0.25;
    part->move();
    // -10 + 2 = -8, and the height moves by this new speed, from -200 to -208.
    EXPECT_DOUBLE_EQ(part->animusZ, -8) << "gravity 20 / 20 + 1";
    EXPECT_DOUBLE_EQ(part->z, -208);
    EXPECT_EQ(part->point.x, 203);
    EXPECT_EQ(part->point.y, 298);
    EXPECT_DOUBLE_EQ(part->rotation, 0.25);
    EXPECT_FALSE(part->flagFallGround);
}

TEST_F(EnemyPartTest, APartNearTheDefenceLineSlidesAlongItAndNeverPasses) {
    auto part = flying(EnemyClassKind::Onion, 25, 28);
    part->point = {200, 545};
    // High enough that six updates at gravity 2.25 bring it only to -282.75, far from its rest at
    // -28. No bounce can halve the sideways speed that is checked below.
    part->z = -300;
    part->animusZ = -5;
    part->animusPoint = {2, 4};
    for (int i = 0; i < 6; ++i) {
        part->move();
        EXPECT_LE(part->point.y, 550);
    }
    // y goes from 545 to 549, and the next step would reach 553 but is held at 550.
    EXPECT_EQ(part->point.y, 550);
    EXPECT_EQ(part->point.x, 212) << "still moving sideways";
}

TEST_F(EnemyPartTest, ATouchOfItsRestingHeightBouncesOrLands) {
    struct Case {
        EnemyClassKind::Index kind;
        double animusZ;  // before the update's gravity
        // A tomato lands at any speed here. The others land at a speed of 1.75, which is one
        // update's gravity, and bounce at 1.85.
        bool lands;
    };
    // Weight 15: gravity 1.75, a bounce keeps -3/15 of the speed.
    for (Case c : {Case{EnemyClassKind::Tomato, 20, true}, Case{EnemyClassKind::Pumpkin, 20, false},
                   Case{EnemyClassKind::Pumpkin, 0, true}, Case{EnemyClassKind::Pumpkin, 0.1, false},
                   Case{EnemyClassKind::Bamboo, -0.75, true}, Case{EnemyClassKind::Romanesca, 3, false}}) {
        auto part = flying(c.kind, 15, 24);
        // One unit above the rest height of -24. The slowest case, -0.75 + 1.75 = 1, just reaches
        // it, so a mere touch counts as contact.
        part->z = -25;
        part->animusZ = c.animusZ;
        part->animusPoint = {4, -2};
        part->animusRotation = 0.5;
        part->move();
        const double speed = c.animusZ + 1.75;
        SCOPED_TRACE(EnemyClassKind::of(c.kind).name() + " at " + std::to_string(speed));
        EXPECT_EQ(part->z, -24) << "it rests its size above the ground";
        EXPECT_EQ(part->flagFallGround, c.lands);
        if (c.lands) {
            // A landing leaves the speeds as they were; only a bounce changes them.
            EXPECT_DOUBLE_EQ(part->animusZ, speed);
            EXPECT_EQ(part->animusPoint.x, 4);
        } else {
            // A speed of 21.75 turns into -4.35, upwards again and much slower.
            EXPECT_DOUBLE_EQ(part->animusZ, speed * -3 / 15);
            EXPECT_EQ(part->animusPoint.x, 2);
            EXPECT_EQ(part->animusPoint.y, -1);
            EXPECT_EQ(part->animusRotation, 0.25);
        }
        scene->removeEnemyPart(part);
    }
}

TEST_F(EnemyPartTest, AThrownPartBouncesDownToRestAndTheBattleStampsAndDropsItOnLanding) {
    for (auto kind : {EnemyClassKind::Tomato, EnemyClassKind::Pepper}) {
        auto part = launch(kind, 100, 30, 15);
        // Drops the calls recorded so far, so the trace checked below belongs to this flight
        // alone.
        view().clear();
        int bounces = 0, updates = 0;
        double lastSpeed = part->animusPoint.x;
        // The limit makes a part that never lands fail the assertion below instead of looping for
        // ever.
        while (!part->flagFallGround && updates < 400) {
            frames(1);
            ++updates;
            // A bounce halves the sideways speed and a landing keeps it, so each change is one
            // bounce. The y speed would not serve as well, because the defence line also acts on
            // that direction.
            if (part->animusPoint.x != lastSpeed) ++bounces;
            lastSpeed = part->animusPoint.x;
        }
        SCOPED_TRACE(EnemyClassKind::of(kind).name());
        ASSERT_TRUE(part->flagFallGround);
        if (kind == EnemyClassKind::Tomato)
            EXPECT_EQ(bounces, 0) << "a tomato's parts land where they first touch";
        else
            EXPECT_GE(bounces, 1);
        EXPECT_EQ(part->z, -part->partSize);
        EXPECT_THAT(view().traceOf({"removeEnemyPart"}), ::testing::ElementsAre("removeEnemyPart([object EnemyPart])"));
        EXPECT_FALSE(part->gear.parent()) << "dropped in the frame it landed";
        // Counted by identity, since other parts in the list would not matter here.
        int left = 0;
        scene->enemyPartList.loop([&](const std::shared_ptr<EnemyPart>& p) { left += p == part; });
        EXPECT_EQ(left, 0);
    }
}

}  // namespace
