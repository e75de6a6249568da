// The small shared helpers: digit counts, angle wrap, the circle test, fitting the classic
// layers to the screen, the share screenshot's size, unique ids and the dialog font.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "platform/PixelProbe.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Rendra.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/util/IntegerUtil.h"
#include "sproutfall/util/MathS.h"
#include "sproutfall/util/SceneViewUtil.h"
#include "sproutfall/util/TextUtil.h"
#include "sproutfall/util/UIDUtil.h"
#include "sproutfall/util/ViralUtil.h"

namespace {

using namespace sproutfall::util;
using platform::geom::Point;

// Checks small helper functions one at a time, mostly with tables of inputs and expected results
// whose rows are printed when they fail. The number and id tests need nothing from the platform,
// while the layer, screenshot and font tests build a few display objects and read back their
// properties or pixels. The tests share no fixture and no state, so each can be run alone.
TEST(IntegerUtil, CountsDigitsOfTheMagnitude) {
    // The sign is not counted and 0 has one digit. The lowest int32 is the hard row: its
    // magnitude, 2147483648, does not fit in an int32, so simply negating it would overflow. The
    // last two rows sit on either side of the step from nine digits to ten.
    const std::pair<int32_t, int> cases[] = {{0, 1},
                                             {9, 1},
                                             {10, 2},
                                             {-5, 1},
                                             {-10, 2},
                                             {2147483647, 10},
                                             {std::numeric_limits<int32_t>::min(), 10},
                                             {999999999, 9},
                                             {1000000000, 10}};
    for (auto [n, digits] : cases) EXPECT_EQ(IntegerUtil::countDigits(n), digits) << n;
}

TEST(MathS, WrapsAnglesIntoOneTurnFromMinusPi) {
    constexpr double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(MathS::RIGHT_ANGLE_RADIAN, 1.5707963267948966);
    EXPECT_DOUBLE_EQ(MathS::BACK_ANGLE_RADIAN, 3.141592653589793);
    // The result lies from -pi up to but not including pi, so pi itself becomes -pi. For example
    // 3pi/2 less one turn is -pi/2, and 5pi less three turns is -pi.
    const std::pair<double, double> cases[] = {
        {0, 0},        {pi, -pi},    {-pi, -pi},         {3 * pi / 2, -pi / 2}, {-3 * pi / 2, pi / 2},
        {5 * pi, -pi}, {0.25, 0.25}, {2 * pi + 0.5, 0.5}};
    // Taking whole turns off a double leaves rounding errors, hence the small tolerance.
    for (auto [in, out] : cases) EXPECT_NEAR(MathS::ajustRadian(in), out, 1e-12) << in;
}

TEST(MathS, CirclesOverlapOnlyWhenStrictlyCloserThanTheirRadii) {
    struct Case {
        Point p1, p2;
        double r1, r2;
        bool hit;
    };
    // The row with a sum below 0 catches a test that compares squares alone: the radii sum to -2,
    // whose square 4 is more than the squared distance 2, yet there is no hit. In the last row the
    // centres are 14.5 apart against radii of 14, though neither axis differs by more than 10.5.
    const Case cases[] = {
        {{0, 0}, {15, 0}, 10, 5, false},  // touching at one point
        {{0, 0}, {14.9, 0}, 10, 5, true},  {{0, 0}, {0, -14.9}, 10, 5, true},
        {{3, 3}, {3, 3}, 0, 0, false},      // radii 0 never overlap, not even on one point
        {{0, 0}, {1, 1}, -5, 3, false},     // a sum below 0
        {{0, 0}, {9.8, 9.8}, 7, 7, true},   // 13.86 apart, radii 14
        {{0, 0}, {10.5, 10}, 7, 7, false},  // inside the box, outside the circle
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathS::toHitTestCircle(c.p1, c.p2, c.r1, c.r2), c.hit)
            << "(" << c.p2.x << ", " << c.p2.y << ") r " << c.r1 << " + " << c.r2;
}

TEST(SceneViewUtil, FitsTheStageByHeightOnWideScreensAndByWidthOtherwise) {
    struct Case {
        double w, h, scale, x;
    };
    // The stage is 480 by 800. At 600 by 800 the screen is wider in proportion, so the scale is
    // 800/800 = 1 and the spare 120 is split into 60 on each side. At 360 by 640 the width
    // decides: 360/480 = 0.75, and the 40 left over in height stays at the bottom because y is 0.
    const Case cases[] = {
        {360, 640, 0.75, 0}, {600, 800, 1, 60}, {480, 800, 1, 0}, {1080, 1920, 2.25, 0}, {1600, 800, 1, 560}};
    for (const Case& c : cases) {
        auto layer = platform::gpu::Sprite::create();
        // Starts away from the origin, so a helper that left x or y alone would be noticed.
        layer->setPosition(7, 7);
        SceneViewUtil::fitFlashLayerToScreen(*layer, c.w, c.h);
        EXPECT_DOUBLE_EQ(layer->scaleX(), c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(layer->scaleY(), c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(layer->x(), c.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(layer->y(), 0) << c.w << "x" << c.h;
    }
}

TEST(ViralUtil, TheSharePictureIs450WideInTheScreensProportion) {
    struct Case {
        int w, h, shotHeight;
    };
    // The height follows from the device's proportion, not the stage's: 640 * 450 / 360 = 800, 800
    // * 450 / 600 = 600 and 800 * 450 / 480 = 750.
    for (const Case& c : {Case{360, 640, 800}, Case{600, 800, 600}, Case{480, 800, 750}}) {
        auto device = platform::gpu::RenderDevice::createSoftware(c.w, c.h);
        platform::gpu::Rendra rendra(*device, c.w, c.h);
        rendra.stage().setStageWidth(480);
        rendra.stage().setStageHeight(800);
        rendra.start();
        rendra.dispatchPendingEvents();
        rendra.root()->addChild(platform::gpu::Quad::create(240, 800, 0xE03020));  // the left half
        auto shot = ViralUtil::getOptimizedScreenShot(rendra);
        ASSERT_EQ(shot->width(), 450);
        EXPECT_EQ(shot->height(), c.shotHeight) << c.w << "x" << c.h;
        EXPECT_FALSE(shot->transparent());
        // The quad's edge at 240 of 480 falls at 225 of 450, so x 100 is well inside the red half
        // and x 350 well inside the empty one, which comes out as opaque black.
        EXPECT_TRUE(probe::pixelNear(*shot, 100, shot->height() / 2, 0xFFE03020, 12));
        EXPECT_TRUE(probe::pixelNear(*shot, 350, shot->height() / 2, 0xFF000000, 12));
    }
}

TEST(UIDUtil, MakesUpperCaseIdsOfTheUsualGroups) {
    // 8-4-4-4-12 upper-case hexadecimal digits.
    auto wellFormed = [](const std::string& id) {
        // 32 digits and 4 hyphens make 36. The groups of 8, 4, 4, 4 and 12 put the hyphens at
        // indexes 8, 13, 18 and 23.
        if (id.size() != 36) return false;
        for (size_t i = 0; i < id.size(); ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            const char c = id[i];
            if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
        }
        return true;
    };
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const std::string id = UIDUtil::createUID();
        EXPECT_TRUE(wellFormed(id)) << id;
        ids.insert(id);
    }
    // The set drops repeats, so a smaller size means that an id came twice.
    EXPECT_EQ(ids.size(), 50u);
}

TEST(TextUtil, ChangesOnlyTheFontOfTheFieldsFormat) {
    // Size, colour and weight are given distinctive values, so that a format rebuilt from defaults
    // instead of changed in place would show.
    platform::text::TextFormat format;
    format.font = "Some Other Font";
    format.size = 31;
    format.color = 0x123456;
    format.bold = true;
    auto field = platform::gpu::TextField::create(200, 40, "データ引き継ぎ", format);
    TextUtil::changeFont(*field, TextUtil::ROCKNROLL_FONT);
    EXPECT_EQ(field->format().font, "RocknRoll Regular");
    EXPECT_EQ(field->format().size, 31);
    EXPECT_EQ(field->format().color, 0x123456u);
    EXPECT_TRUE(field->format().bold);
    EXPECT_EQ(field->text(), "データ引き継ぎ");
}

}  // namespace
