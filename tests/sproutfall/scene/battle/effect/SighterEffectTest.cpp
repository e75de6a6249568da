// The sight marker in a running battle: its size from the hit radius, its start with one sound on
// entering the zone by the defence line, and its idle 30 updates after leaving it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/util/SoundManager.h"

using platform::geom::Point;
using sproutfall::scene::battle::effect::SighterEffect;
using sproutfall::scene::battle::effect::SighterEffectKind;

namespace {

class SighterEffectTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
        marker = std::make_shared<SighterEffect>();
        scene->createSighterEffect(marker);
    }
    // One update at height y; whether it sounded.
    bool at(double y) {
        const auto before = runtime.recordedAudio().plays.size();
        marker->update({240, y}, 20);
        scene->soundManager->reset();
        return runtime.recordedAudio().plays.size() > before;
    }
    // Updates outside the zone until the marker goes idle.
    int updatesToIdle() {
        for (int n = 1; n < 100; ++n) {
            at(300);
            if (marker->kind == SighterEffectKind::No) return n;
        }
        return -1;
    }

    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<SighterEffect> marker;
};

TEST_F(SighterEffectTest, ItTakesItsObjectsPointAndTwiceItsRadiusPlusTen) {
    EXPECT_THAT(view().traceOf({"addSighterEffect"}), ::testing::SizeIs(1));
    at(120);
    EXPECT_EQ(marker->point, (Point{240, 120}));
    EXPECT_EQ(marker->size, 50);
    EXPECT_EQ(marker->kind, SighterEffectKind::No);
}

TEST_F(SighterEffectTest, EnteringTheZoneStartsItWithOneSoundAndItGoesIdleThirtyUpdatesAfterLeaving) {
    EXPECT_FALSE(at(399.9));
    EXPECT_TRUE(at(400));
    EXPECT_EQ(marker->kind, SighterEffectKind::Start);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(at(450)) << "no further sound in the zone";
    EXPECT_EQ(updatesToIdle(), 30);
    EXPECT_TRUE(at(420)) << "coming back starts it again, with its sound";
    EXPECT_EQ(updatesToIdle(), 31) << "left right after it started";
}

TEST_F(SighterEffectTest, ItsViewGoesWithItsObject) {
    scene->removeSighterEffect(marker);
    EXPECT_THAT(view().traceOf({"removeSighterEffect"}), ::testing::SizeIs(1));
}

}  // namespace
