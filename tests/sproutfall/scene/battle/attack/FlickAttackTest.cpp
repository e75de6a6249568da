// The grenade flick on its own: the start zone, what a release makes of a hold, the hold's time
// limit, the stock of one grenade and the icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/FlickResult.h"
#include "sproutfall/scene/battle/attack/FlickState.h"

using sproutfall::scene::battle::attack::FlickAttack;
using sproutfall::scene::battle::attack::FlickAttackViewOrder;
using sproutfall::scene::battle::attack::FlickResult;
using sproutfall::scene::battle::attack::FlickState;

namespace {

// Drives the flick without a battle, feeding it presses, releases and updates by hand. A press
// inside the start zone begins a hold, update counts its age, and a release turns it into either
// None or an angle. Results are compared as text, so a failure prints the angle, and the stock is
// lowered by a separate call that reports to the recording icon.
constexpr double kPi = std::numbers::pi;

// Stands in for the view and keeps the visibility calls in order, so a test can check both their
// values and their number.
class RecordingIcon : public FlickAttackViewOrder {
public:
    void callGrenadeIconVisible(bool visible) override { calls.push_back(visible); }
    std::vector<bool> calls;
};

class FlickAttackTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the flick and the icon joined here start
    // fresh every time.
    void SetUp() override { flick->setViewOrder(icon); }
    // A press, then a release; the result as text ("None", "Active -1.5707963267948966").
    std::string flickFrom(platform::geom::Point down, platform::geom::Point up) {
        flick->mouseDown_handler(down);
        return text(flick->mouseUp_handler(up));
    }
    static std::string text(const lattix::util::EnumValue& result) {
        if (result.index() == FlickResult::None) return "None";
        char buffer[64];
        // Seventeen significant digits tell any two different doubles apart, so comparing these
        // strings is an exact comparison of the angles.
        std::snprintf(buffer, sizeof buffer, "Active %.17g", FlickResult::angleOf(result));
        return buffer;
    }
    static std::string active(double angle) { return text(FlickResult::active(angle)); }
    bool holding() const { return flick->state.index() == FlickState::Hold; }

    std::shared_ptr<FlickAttack> flick = std::make_shared<FlickAttack>(true);
    std::shared_ptr<RecordingIcon> icon = std::make_shared<RecordingIcon>();
};

TEST_F(FlickAttackTest, APressStartsAHoldOnlyInsideTheStartZone) {
    struct Case {
        platform::geom::Point press;
        bool inside;
    };
    // The cases describe a radius of 80 around (240, 600), the edge itself excluded. Depth below
    // the line is doubled, so (300, 620) gives 60 and 40, whose squares sum to 5200, under 6400,
    // while (300, 630) gives 7200. Above the line only the sideways distance counts.
    const Case cases[] = {
        {{240, 620}, true},  {{240, 639}, true},  // 39 below the line counts as 78
        {{240, 645}, false},                      // 45 below counts as 90
        {{240, 300}, true},                       // far up the field, in the band above the player
        {{240, 0}, true},    {{161, 600}, true},  {{160, 600}, false},  // 80 to the side is outside
        {{319, 300}, true},  {{320, 300}, false}, {{300, 620}, true},   // 60 across, 20 below: 3600 + 1600
        {{300, 630}, false},                                            // 60 across, 30 below: 3600 + 3600
    };
    for (const auto& c : cases) {
        // Clears the hold left by the previous case; a press outside the zone would otherwise
        // leave it standing and look accepted.
        flick->flickInitialize();
        flick->mouseDown_handler(c.press);
        EXPECT_EQ(holding(), c.inside) << c.press.x << ", " << c.press.y;
        // The press point is read only for a hold, since a waiting state carries none.
        if (c.inside) {
            EXPECT_EQ(FlickState::pointOf(flick->state).y, c.press.y);
        }
    }
}

TEST_F(FlickAttackTest, AReleaseThrowsOnlyForALongEnoughUpwardFlickEndingAboveThePlayer) {
    // Releases near this point are well above the 590 line, so only length and direction can
    // refuse them.
    const platform::geom::Point far{240, 300};
    struct Case {
        const char* what;
        platform::geom::Point press, release;
        std::string result;
    };
    // Y grows downwards, so upward flicks have negative angles. A length of 20 passes and 19
    // fails. The release 100 across and 8 up lies at about -4.6 degrees, outside the accepted -170
    // to -10; 20 up gives about -11.3 and passes.
    const Case cases[] = {
        {"straight up", {240, 620}, {240, 580}, active(-kPi / 2)},
        {"released below 590", {240, 620}, {240, 595}, "None"},
        {"released at 590", {240, 620}, {240, 590}, active(-kPi / 2)},
        {"from far up the field", far, {240, 280}, active(-kPi / 2)},
        {"19 units", far, {240, 281}, "None"},
        {"downwards", far, {240, 340}, "None"},
        {"under 5 degrees from the horizontal", far, {340, 292}, "None"},
        {"over 175 degrees", far, {140, 292}, "None"},
        {"over 11 degrees", far, {340, 280}, active(std::atan2(-20, 100))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flickFrom(c.press, c.release), c.result) << c.what;
        EXPECT_FALSE(holding()) << c.what << ": a release always ends the hold";
    }

    // The two edges themselves are accepted: a release found to lie exactly on each.
    const double edges[] = {-170 * kPi / 180, -10 * kPi / 180};
    EXPECT_EQ(FlickAttack::FLICK_ANGLE_MARGEN_MIN, edges[0]);
    EXPECT_EQ(FlickAttack::FLICK_ANGLE_MARGEN_MAX, edges[1]);
    for (double edge : edges) {
        platform::geom::Point release;
        bool exact = false;
        // Rounding in cos, sin and atan2 can miss the edge by a last digit, so lengths are tried
        // until one gives it back exactly. The search starts at 20, the shortest accepted flick.
        for (double length = 20; length < 300 && !exact; ++length) {
            release = {far.x + length * std::cos(edge), far.y + length * std::sin(edge)};
            exact = std::atan2(release.y - far.y, release.x - far.x) == edge;
        }
        ASSERT_TRUE(exact) << edge;
        EXPECT_EQ(flickFrom(far, release), active(edge));
    }
}

TEST_F(FlickAttackTest, AHoldIsDroppedOnItsNinetyFirstUpdateAndANewPressKeepsTheCount) {
    flick->mouseDown_handler({240, 620});
    for (int i = 0; i < 50; ++i) flick->update();
    flick->mouseDown_handler({250, 610});
    // A new press moves the start point but does not restart the clock: 50 updates before it and
    // 40 after it use up the 90.
    EXPECT_EQ(flick->downCount, 50);
    EXPECT_EQ(FlickState::pointOf(flick->state).x, 250) << "the new press point";
    flick->mouseDown_handler({400, 700});
    EXPECT_EQ(FlickState::pointOf(flick->state).x, 250) << "a press outside the zone changes nothing";
    for (int i = 0; i < 40; ++i) flick->update();
    EXPECT_TRUE(holding()) << "90 updates";
    flick->update();
    EXPECT_FALSE(holding()) << "the 91st";
    EXPECT_EQ(flick->downCount, 0);
    // From (250, 610) this release would be a good throw, so None comes from the dropped hold
    // alone.
    EXPECT_EQ(text(flick->mouseUp_handler({250, 500})), "None");

    // Waiting, the count stands.
    flick->update();
    EXPECT_EQ(flick->downCount, 0);
}

TEST_F(FlickAttackTest, OneGrenadeABattleAndNoneWithoutTheUpgrade) {
    EXPECT_EQ(flick->flickAttackPossession, 1);
    EXPECT_EQ(flickFrom({240, 620}, {240, 580}), active(-kPi / 2));
    // Taking the grenade from the stock is a call of its own after the throw, and the icon is told
    // once, with false.
    flick->decrementFlickAttack();
    EXPECT_EQ(flick->flickAttackPossession, 0);
    EXPECT_EQ(icon->calls, std::vector<bool>{false});
    EXPECT_EQ(flickFrom({240, 620}, {240, 580}), "None");
    EXPECT_FALSE(holding());

    auto locked = std::make_shared<FlickAttack>(false);
    EXPECT_EQ(locked->flickAttackPossession, 0);
    locked->mouseDown_handler({240, 620});
    // Without the upgrade the stock begins at 0, and even a press inside the zone leaves the state
    // waiting.
    EXPECT_EQ(locked->state.index(), FlickState::Wait);
    EXPECT_EQ(text(locked->mouseUp_handler({240, 580})), "None");
}

}  // namespace
