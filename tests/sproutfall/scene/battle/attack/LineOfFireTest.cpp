// The rifle aim in a running battle, updated by hand: the cone's opening after the hold, its
// narrowing by targetting level, the damped turn, the reload and its sound, the throw's closing
// and the battle's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fakes/BattleFixture.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

using sproutfall::scene::battle::attack::LineOfFire;
using sproutfall::scene::battle::system::GameOverKind;
using sproutfall::util::SeKind;

namespace {

// Calls the aim's update by hand in a started battle, so each call stands for one step of the
// countdown, the cone, the turn or the reload. A hold counts playerBulletReady down until the cone
// opens and begins to narrow; a shot's reload or a throw closes it and sets the countdown back.
// Angles are in radians, with straight up at minus half pi, and sounds are checked through the
// runtime's record of plays and stops.
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
// Straight below the player at (240, 600). The aim points away from the touch, so holding here
// keeps it straight up.
const platform::geom::Point kAimPoint{240, 700};

class LineOfFireTest : public fakes::BattleFixture {
protected:
    // Each call starts a new battle and replaces scene, so a reference from an earlier call should
    // not be used after it.
    LineOfFire& aim(SelectStage::Index stage = SelectStage::Stage1Scene) {
        scene = startPlayingBattle(stage);
        return *scene->lineOfFire;
    }
    // One update of a hold that began in the aiming zone.
    static void hold(LineOfFire& lof, const platform::geom::Point& at = kAimPoint) {
        lof.update(at, true, GameOverKind::None, true);
    }
    static void idle(LineOfFire& lof) { lof.update(kAimPoint, false, GameOverKind::None, false); }
    // Holds until the cone opens; the number of updates it took.
    static int openCone(LineOfFire& lof) {
        // Gives 0 if the cone is already open, and stops at 100 updates if it never opens, so a
        // failure cannot hang the test.
        int updates = 0;
        while (!lof.visibleState && updates < 100) {
            hold(lof);
            ++updates;
        }
        return updates;
    }
    // Counts over the whole recording, not since the last call, so the expected numbers are
    // running totals.
    int plays(SeKind::Index kind) {
        int count = 0;
        for (const auto& p : runtime.recordedAudio().plays)
            if (p.name == SeKind::soundOf(SeKind::of(kind))) ++count;
        return count;
    }
    int stops(SeKind::Index kind) {
        int count = 0;
        for (const auto& s : runtime.recordedAudio().stops)
            if (s == SeKind::soundOf(SeKind::of(kind))) ++count;
        return count;
    }
    std::shared_ptr<BattleScene> scene;
};

TEST_F(LineOfFireTest, TheConeOpensOnTheSeventhUpdateOfAHoldAndNarrowsInTheSameUpdate) {
    LineOfFire& lof = aim();
    EXPECT_DOUBLE_EQ(lof.angle, -kPi / 2);
    EXPECT_TRUE(lof.playerBulletReloadState);
    // The countdown starts at 6 and six holds bring it to 0 with the cone still closed; the
    // seventh opens it.
    for (int i = 1; i <= 6; ++i) {
        hold(lof);
        EXPECT_FALSE(lof.visibleState) << "update " << i;
    }
    EXPECT_EQ(lof.playerBulletReady, 0);
    EXPECT_EQ(plays(SeKind::LineOfFire01), 0);
    hold(lof);
    EXPECT_TRUE(lof.visibleState);
    EXPECT_EQ(plays(SeKind::LineOfFire01), 1);
    // Never seen at the full 80 degrees.
    EXPECT_DOUBLE_EQ(lof.aimingAngle, 80 * kDegree * 0.852);
    EXPECT_EQ(lof.playerBulletReady, -1) << "the countdown goes on below 0 while the hold lasts";
}

TEST_F(LineOfFireTest, AReleaseOrAHoldBegunAboveTheZoneNeverOpensTheCone) {
    LineOfFire& lof = aim();
    // Six holds stop one update short of opening, so the release comes at the last moment that can
    // still prevent it.
    for (int i = 0; i < 6; ++i) hold(lof);
    idle(lof);
    EXPECT_FALSE(lof.visibleState);
    EXPECT_EQ(lof.playerBulletReady, 6) << "set back on every update without a touch";
    EXPECT_EQ(lof.playerBulletReload, -1) << "no reload was started; the idle count runs on";

    // Dragged down into the zone from above it: the countdown runs but nothing turns or opens.
    for (int i = 0; i < 20; ++i) lof.update({100, 700}, true, GameOverKind::None, false);
    EXPECT_FALSE(lof.visibleState);
    EXPECT_DOUBLE_EQ(lof.angle, -kPi / 2);
    EXPECT_EQ(lof.playerBulletReady, -14);
    EXPECT_GT(lof.nextAngle, kPi / 2) << "the touch is still followed";
}

TEST_F(LineOfFireTest, TheConeNarrowsAtTheSpeedOfTheTargettingLevel) {
    struct Case {
        int level;
        bool tutorial;
        double firstDegrees;
        int belowOneHundredth, zero;
    };
    // The first angle is in degrees, but the 0.01 limit below is in radians. A steady factor of
    // 0.852 would pass that limit on step 31; the expected 45 shows that the narrowing slows down
    // on the way. In the tutorial, level 5 behaves like level 1.
    const Case cases[] = {{1, false, 68.16, 45, 211}, {5, false, 52.16, 13, 19}, {5, true, 68.16, 45, 211}};
    for (const auto& c : cases) {
        auto status = std::make_shared<sproutfall::scene::powerUp::data::VillageStatusImpl>();
        status->playerTargettingLevel = c.level;
        auto scene_ = startPlayingBattle(SelectStage::Stage1Scene);
        // The battle's own aim is left as it is; a second one is built from the case's status and
        // joined to the same scene.
        auto lof = std::make_shared<LineOfFire>(status, c.tutorial);
        scene_->gear.addChild(lof, LATTIX_POS);
        const std::string label = "level " + std::to_string(c.level) + (c.tutorial ? " in the tutorial" : "");

        openCone(*lof);
        EXPECT_NEAR(lof->aimingAngle / kDegree, c.firstDegrees, 1e-9) << label;
        // Starts at 1 because the update that opened the cone has already narrowed it once.
        int step = 1, belowOneHundredth = 0;
        // The cap of 1000 ends the loop if the angle never reaches 0, and the step check then
        // fails.
        while (lof->aimingAngle > 0 && step < 1000) {
            if (!belowOneHundredth && lof->aimingAngle < 0.01) belowOneHundredth = step;
            hold(*lof);
            ++step;
        }
        EXPECT_EQ(belowOneHundredth, c.belowOneHundredth) << label;
        EXPECT_EQ(step, c.zero) << label;
        EXPECT_EQ(lof->aimingAngle, 0) << label;
    }
}

TEST_F(LineOfFireTest, TheAimTurnsAgainstTheDragAndSmallTurnsAreDamped) {
    struct Case {
        const char* what;
        double startAngle;
        platform::geom::Point touch;
        double expected;
    };
    const double five = 5 * kDegree;
    // The touch that sets the target an angle away from straight up (the aim points away from it).
    auto touchFor = [](double target) {
        return platform::geom::Point{240 + 100 * std::cos(target + kPi), 600 + 100 * std::sin(target + kPi)};
    };
    // Touches above the player's line cannot aim downwards: they are held at straight right, 0, or
    // straight left, minus pi, with the point directly above going left. For the damped case the
    // share is 0.3 + 0.7 * 0.5 = 0.65, so a 5-degree turn moves 3.25 degrees.
    const Case cases[] = {
        {"left of the player at its line aims straight right", -kPi / 2, {100, 600}, 0},
        {"left of the player above its line", -kPi / 2, {100, 300}, 0},
        {"right of the player above its line aims straight left", -kPi / 2, {400, 300}, -kPi},
        {"straight above the player aims straight left", -kPi / 2, {240, 200}, -kPi},
        {"the half turn from straight left to straight right", -kPi, {100, 300}, 0},
        {"a 20-degree turn is taken whole", -kPi / 2, touchFor(-kPi / 2 + 20 * kDegree), -kPi / 2 + 20 * kDegree},
        {"a 5-degree turn moves 65 per cent of the way", -kPi / 2, touchFor(-kPi / 2 + five),
         -kPi / 2 + five * (0.3 + 0.7 * 0.5)},
    };
    for (const auto& c : cases) {
        LineOfFire& lof = aim();
        // Set directly, after the new battle is started, so that each case turns from a known
        // angle.
        lof.angle = c.startAngle;
        hold(lof, c.touch);
        EXPECT_NEAR(lof.angle, c.expected, 1e-12) << c.what;
        // The angle must stay between straight left and straight right through straight up,
        // whatever the touch.
        EXPECT_GE(lof.angle, -kPi) << c.what;
        EXPECT_LE(lof.angle, 0) << c.what;
    }
}

TEST_F(LineOfFireTest, AReloadLastsFifteenUpdatesWithTheReloadSoundInTheFifteenth) {
    LineOfFire& lof = aim();
    openCone(lof);
    lof.reloadStart();
    EXPECT_FALSE(lof.visibleState);
    EXPECT_FALSE(lof.playerBulletReloadState);
    EXPECT_EQ(stops(SeKind::LineOfFire01), 1) << "the cone's sound stops with it";
    for (int i = 1; i <= 15; ++i) {
        // A touch during the reload counts no hold.
        hold(lof);
        sproutfall::util::SoundManager& sounds = *top->soundManager;
        EXPECT_EQ(plays(SeKind::Rifle03), i == 15 ? 1 : 0) << "update " << i;
        EXPECT_FALSE(lof.playerBulletReloadState) << "update " << i;
        // The countdown is held at its full 6 during the reload, so a finger kept down gains
        // nothing towards the next cone.
        EXPECT_EQ(lof.playerBulletReady, 6) << "update " << i;
        sounds.reset();
    }
    hold(lof);
    EXPECT_TRUE(lof.playerBulletReloadState) << "loaded from the 16th";
    // The update that finds the rifle loaded also counts the hold, taking the countdown from 6 to
    // 5.
    EXPECT_EQ(lof.playerBulletReady, 5);

    // A reload while the cone is hidden stops nothing.
    lof.reloadStart();
    // Still 1, the stop from the first reload: the stop depends on the cone being visible.
    EXPECT_EQ(stops(SeKind::LineOfFire01), 1);
}

TEST_F(LineOfFireTest, AThrowClosesTheConeAndLeavesTheRifleLoaded) {
    LineOfFire& lof = aim();
    openCone(lof);
    // Narrows the cone past its opening width, so that the kept angle can be told apart from a
    // fresh one.
    for (int i = 0; i < 10; ++i) hold(lof);
    const double narrowed = lof.aimingAngle;
    lof.flickAttackStart();
    EXPECT_FALSE(lof.visibleState);
    EXPECT_TRUE(lof.playerBulletReloadState);
    EXPECT_EQ(lof.playerBulletReady, 6);
    EXPECT_EQ(stops(SeKind::LineOfFire01), 1);
    EXPECT_EQ(lof.aimingAngle, narrowed) << "kept while hidden";
    // A new hold starts from the full countdown, with no reload sound.
    EXPECT_EQ(openCone(lof), 7);
    EXPECT_EQ(plays(SeKind::Rifle03), 0);
    EXPECT_DOUBLE_EQ(lof.aimingAngle, 80 * kDegree * 0.852);
}

TEST_F(LineOfFireTest, AfterTheBattleEndsTheConeStaysClosedAndOnlyTheTouchIsFollowed) {
    LineOfFire& lof = aim();
    openCone(lof);
    scene->callGameOver(GameOverKind::GameOver);
    EXPECT_FALSE(lof.visibleState);
    EXPECT_EQ(stops(SeKind::LineOfFire01), 1);
    const double angle = lof.angle;
    // Forty updates are well past both the 7 that open a cone and the 15 of a reload, so neither
    // can merely be late.
    for (int i = 0; i < 40; ++i) lof.update({100, 700}, true, GameOverKind::GameOver, true);
    EXPECT_FALSE(lof.visibleState);
    EXPECT_FALSE(lof.playerBulletReloadState) << "reloading for good";
    // The reload count stays at its starting 15, so the rifle never becomes loaded again.
    EXPECT_EQ(lof.playerBulletReload, 15);
    EXPECT_EQ(lof.angle, angle);
    EXPECT_TRUE(lof.mouseClick);
    // The touch is measured from the player: 100 - 240 is -140 across and 700 - 600 is 100 down.
    // Only nextAngle takes this direction; angle keeps its old value.
    EXPECT_DOUBLE_EQ(lof.nextAngle, std::atan2(100, -140));
    lof.update({100, 700}, false, GameOverKind::GameOver, false);
    EXPECT_FALSE(lof.mouseClick);
}

}  // namespace
