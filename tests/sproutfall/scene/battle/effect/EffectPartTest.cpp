// The wall's debris in a running battle: six draws at start for its mirror, picture, size, angle,
// rise and spin; it spins, rises and falls with gravity 0.3 and goes after 1000 updates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/DirectionEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectLayerKind.h"
#include "sproutfall/scene/battle/effect/EffectPart.h"

using platform::geom::Point;
using sproutfall::scene::battle::effect::DirectionEffectKind;
using sproutfall::scene::battle::effect::EffectLayerKind;
using sproutfall::scene::battle::effect::EffectPart;

namespace {

// Creates pieces of wall debris in a playing battle, singly or through the blast event, and
// compares their state with values computed from a copy of the scene's generator. The start fixes
// picture, size, angle, drift, rise and spin, and the frames that follow only add to these, so the
// flight test saves the start values first. Heights are negative upwards, which makes a negative
// rise an upward speed.
constexpr double kPi = std::numbers::pi;

class EffectPartTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // The angle is only the lower edge of a quarter turn; the start that createEffectObject runs
    // adds the random share to it.
    std::shared_ptr<EffectPart> piece(double angle, Point at = {120, 550}) {
        auto part = std::make_shared<EffectPart>(at, angle);
        scene->createEffectObject(part);
        return part;
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(EffectPartTest, ItsStartTakesSixDrawsForMirrorPictureSizeAngleRiseAndSpin) {
    int firstPicture = 0, mirrored = 0;
    for (int round = 0; round < 10; ++round) {
        // Base angles of 90, 180 and 270 degrees, the lower edges of the quarters the blast's
        // pieces fly into.
        for (int k = 1; k <= 3; ++k) {
            auto next = *scene->mersenne;
            double d[6];
            // The array keeps the order of the draws, so a start that takes the same six values in
            // another order fails the checks below.
            for (double& v : d) v = next.nextReal();
            auto part = piece(k * kPi / 2);
            EXPECT_EQ(scene->mersenne->nextInt(), next.nextInt()) << "six draws, no more";
            EXPECT_EQ(part->displayReverse, d[0] - 0.5 < 0 ? 1 : -1);
            EXPECT_EQ(part->anime, d[1] < 0.5 ? "bgPart1" : "bgPart2");
            EXPECT_DOUBLE_EQ(part->size, 50 + 50 * d[2]);
            // With k = 1 and a draw of 0.5 the angle is 90 + 45 = 135 degrees, and the drift of
            // length 3 is about (-2.12, 2.12).
            const double angle = k * kPi / 2 + kPi / 2 * d[3];
            EXPECT_DOUBLE_EQ(part->angle, angle);
            EXPECT_DOUBLE_EQ(part->animusPoint.x, std::cos(angle) * 3);
            EXPECT_DOUBLE_EQ(part->animusPoint.y, std::sin(angle) * 3);
            EXPECT_DOUBLE_EQ(part->animusZ, -5 - 5 * d[4]);
            // The spin lies between -20 and 20 degrees an update: a draw of 0 gives -20, 0.5 gives
            // none.
            EXPECT_DOUBLE_EQ(part->rotation, 20 * kPi / 180 * (2 * d[5] - 1));
            EXPECT_EQ(part->effectKind, DirectionEffectKind::BgPart);
            EXPECT_EQ(part->isEffectLayer(), EffectLayerKind::Event);
            EXPECT_EQ(part->lifeCount, 1000);
            firstPicture += part->anime == "bgPart1";
            mirrored += part->displayReverse < 0;
            scene->removeEffectObject(part);
        }
    }
    // Ten rounds of three make 30 pieces, so the product is zero if either picture is missing.
    EXPECT_GT(firstPicture * (30 - firstPicture), 0) << "both pictures seen";
    EXPECT_GT(mirrored * (30 - mirrored), 0) << "both signs seen";
}

TEST_F(EffectPartTest, TheThreePiecesOfAWallBlastFlyIntoThreeQuarterTurnsNeverTheFirst) {
    for (int round = 0; round < 20; ++round) {
        scene->aggerExplosionEvent({200, 550});
        std::vector<std::shared_ptr<EffectPart>> pieces;
        scene->effectList.loop([&](const auto& e) {
            if (auto p = std::dynamic_pointer_cast<EffectPart>(e)) pieces.push_back(p);
        });
        ASSERT_EQ(pieces.size(), 3u);
        std::set<int> quarters;
        for (const auto& p : pieces) {
            // Angles from 90° up to 360°: rightwards and downwards, never up to the right.
            EXPECT_GE(p->angle, kPi / 2);
            EXPECT_LT(p->angle, 2 * kPi);
            // An angle of 200 degrees gives quarter 2. With three pieces, the set can only hold 1,
            // 2 and 3 if no two share a quarter.
            quarters.insert(int(std::floor(p->angle / (kPi / 2))));
        }
        EXPECT_THAT(quarters, ::testing::ElementsAre(1, 2, 3));
        // Emptying the list lets the next round count its own three pieces only.
        scene->effectList.loop([&](const auto& e) { scene->removeEffectObject(e); });
    }
}

TEST_F(EffectPartTest, APieceSpinsRisesAndFallsThroughThePictureAndGoesAfterAThousandUpdates) {
    auto part = piece(kPi, {200, 550});
    EXPECT_THAT(view().traceOf({"addEventEffect"}), ::testing::ElementsAre("addEventEffect([object EffectPart])"));
    const double angle = part->angle, spin = part->rotation, rise = part->animusZ;
    const Point drift = part->animusPoint;
    const int firstFrame = part->getCurrentFrame();
    frames(1);
    EXPECT_DOUBLE_EQ(part->angle, angle + spin);
    EXPECT_DOUBLE_EQ(part->animusZ, rise + 0.3);
    // Gravity is added before the move: a rise of -7 becomes -6.7, and the height after one update
    // is -6.7, not -7.
    EXPECT_DOUBLE_EQ(part->z, rise + 0.3) << "the new speed moves it at once";
    EXPECT_DOUBLE_EQ(part->point.x, 200 + drift.x);
    EXPECT_DOUBLE_EQ(part->point.y, 550 + drift.y);
    EXPECT_EQ(part->getCurrentFrame(), firstFrame + 1);
    frames(100);
    // After 101 updates the height is 101 * rise + 0.3 * 5151. Even the strongest rise, close to
    // -10, leaves about 535, so the bound holds for any draw.
    EXPECT_GT(part->z, 500) << "no ground: it falls out of the picture";
    // 1 + 100 + 898 makes 999 updates, the last count at which the piece must still be shown.
    frames(898);
    EXPECT_TRUE(view().traceOf({"removeEventEffect"}).empty());
    frames(1);
    EXPECT_THAT(view().traceOf({"removeEventEffect"}),
                ::testing::ElementsAre("removeEventEffect([object EffectPart])"));
    EXPECT_EQ(scene->effectList.count, 0);
}

}  // namespace
