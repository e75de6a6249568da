// The battle view's ground: three textures over the visible area with their margin, the field
// stamped into the lowest, stains stamped when they are added and kept, and landed parts with
// their shadows stamped as their views last drew them.
#include <gtest/gtest.h>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/EnemyPartClipweaveView.h"

namespace {

using battle_view_test::BattleViewFixture;
using platform::geom::Rectangle;
using platform::image::BitmapData;
using sproutfall::scene::battle::effect::EnemyBlood;
using sproutfall::scene::battle::effect::EnemyPart;
using sproutfall::scene::battle::enemy::EnemyClassKind;

// Compares pixels read back from the ground's textures before and after an action, since a stamp
// leaves no display object to inspect. A test sets the visible area first, because the view sizes
// its textures from it when it is made, then takes a snapshot, adds or removes a stain or part,
// and boxes the pixels that changed. Positions on the field become texture positions by adding the
// margin of 20 and subtracting the area's corner. Stains mark the ground when they are added,
// parts only when they are removed.
class BattleGroundTest : public BattleViewFixture {
protected:
    // Reading needs the texture bound as the device's target, so the earlier target is remembered
    // and put back. Without that, later drawing would go into the ground texture instead of the
    // screen.
    std::shared_ptr<BitmapData> pixelsOf(const platform::gpu::RenderTexture& texture) {
        auto& device = runtime.rendra().device();
        auto* previous = device.target();
        device.setTarget(texture.source().get());
        auto pixels = device.readPixels({0, 0, int(texture.width()), int(texture.height())});
        device.setTarget(previous);
        return pixels;
    }
    // The box of pixels that differ between two pictures of one size; empty when none.
    static Rectangle changed(const BitmapData& before, const BitmapData& after) {
        // The box starts inside out, so the first differing pixel sets all four edges. One pixel
        // at (5, 7) ends as {5, 7, 1, 1}: both edges are inclusive, hence the + 1 in the size.
        int x0 = after.width(), y0 = after.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.getPixel32(x, y) != after.getPixel32(x, y)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        // The right edge is still -1 only when no pixel differed. The empty rectangle has width 0,
        // which the callers test.
        if (x1 < 0) return {};
        return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
    }
    std::shared_ptr<EnemyBlood> blood(double r, double x, double y, int32_t reverse = 1) {
        auto b = std::make_shared<EnemyBlood>(r, platform::geom::Point{x, y}, platform::geom::Point{0, 0},
                                              EnemyClassKind::Tomato);
        // Set after construction, so the direction is the test's own choice and not whatever the
        // constructor left there.
        b->displayReverse = reverse;
        return b;
    }
};

TEST_F(BattleGroundTest, ThreeTexturesCoverTheVisibleAreaWithAMarginDownToTheDefenceLine) {
    struct Case {
        Rectangle area;
        double width, x, y;
    };
    // Width is the area's width plus 20 on each side, cut to whole pixels: 533.33 + 40 gives 573.
    // The corner is not rounded: -26.665 - 20 = -46.665. The last case is taller, yet the
    // texture's height stays 590, so the height does not follow the area.
    for (Case c : {Case{{0, 0, 480, 800}, 520, -20, -20}, Case{{-40, 0, 560, 800}, 600, -60, -20},
                   Case{{-26.665, 0, 533.33, 800}, 573, -46.665, -20}, Case{{0, 0, 480, 853.3}, 520, -20, -20}}) {
        status().contentsArea = c.area;
        auto v = probeView();
        for (const auto& [texture, image] : {std::pair{v->renderTextureFixedBlood, v->imageFixedBlood},
                                             std::pair{v->renderTextureFixedShadow, v->imageFixedShadow},
                                             std::pair{v->renderTextureFixedParts, v->imageFixedParts}}) {
            EXPECT_EQ(texture->width(), c.width) << c.area.width;
            EXPECT_EQ(texture->height(), 590);
            EXPECT_EQ(image->texture(), texture);
            EXPECT_DOUBLE_EQ(image->x(), c.x);
            EXPECT_DOUBLE_EQ(image->y(), c.y);
        }
    }
}

TEST_F(BattleGroundTest, TheFieldLiesInTheLowestTextureWithItsOriginAtTheFieldsOrigin) {
    status().contentsArea = Rectangle{-40, 0, 560, 800};
    auto v = probeView();
    // The screen is only filled by a draw, so one frame must pass before it is compared with the
    // texture.
    step();
    auto field = pixelsOf(*v->renderTextureFixedBlood);
    auto screen = runtime.picture();
    // Nothing else is on the field: the screen shows the texture, shifted by the area and the margin.
    for (auto [x, y] : {std::pair{100, 300}, std::pair{300, 100}, std::pair{5, 540}, std::pair{470, 10}})
        EXPECT_EQ(screen->getPixel32(x, y), field->getPixel32(x + 60, y + 20)) << x << "," << y;
    // Zero includes the alpha: a texture that started opaque would cover the field lying beneath
    // it.
    EXPECT_EQ(pixelsOf(*v->renderTextureFixedParts)->getPixel32(300, 300), 0u) << "the others start clear";
}

TEST_F(BattleGroundTest, AStainIsStampedWithItsCornerAtItsPointAndStaysThere) {
    status().contentsArea = Rectangle{-40, 0, 560, 800};
    auto v = probeView();
    // Taken after the field has been stamped, so the field itself does not count as a change.
    auto before = pixelsOf(*v->renderTextureFixedBlood);
    auto stain = blood(30, -30, 300);
    v->addEnemyBlood(stain, stain);
    // Size 45: the picture at 0.9 with its corner at texture (10, 300).
    EXPECT_DOUBLE_EQ(v->bloodTomato->scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(v->bloodTomato->scaleY(), 0.9);
    EXPECT_EQ(at(*v->bloodTomato), "10,300");
    auto after = pixelsOf(*v->renderTextureFixedBlood);
    // No step lies between adding the stain and this reading, so the stamp must already be in the
    // texture when addEnemyBlood returns.
    const Rectangle box = changed(*before, *after);
    ASSERT_GT(box.width, 0);
    // These are bounds and not exact edges, because see-through pixels at the picture's rim change
    // nothing and make the box smaller than the picture.
    EXPECT_GE(box.x, 10);
    EXPECT_GE(box.y, 300);
    EXPECT_LE(box.x + box.width, 10 + v->bloodTomato->texture()->width() * 0.9 + 1);
    EXPECT_FALSE(v->bloodTomato->parent()) << "a stamp, never on a layer";

    v->removeEnemyBlood(stain);
    // Two more frames show that neither the removal nor a later draw wipes or repaints the ground.
    steps(2);
    auto kept = pixelsOf(*v->renderTextureFixedBlood);
    EXPECT_TRUE(changed(*after, *kept).width == 0) << "a removed stain stays on the ground";
}

TEST_F(BattleGroundTest, AMirroredStainIsFlippedAndTwoOfAKindInOneFrameBothRemain) {
    auto v = probeView();
    auto before = pixelsOf(*v->renderTextureFixedBlood);
    auto left = blood(30, 100, 100, -1), right = blood(30, 300, 300, 1);
    // Both stains use the one bloodTomato display, and no frame is drawn between them. If stamping
    // waited for the draw, the second would overwrite the first one's scale and place, and only
    // one would reach the ground.
    v->addEnemyBlood(left, left);
    EXPECT_DOUBLE_EQ(v->bloodTomato->scaleX(), -0.9);
    EXPECT_DOUBLE_EQ(v->bloodTomato->scaleY(), 0.9);
    v->addEnemyBlood(right, right);
    // The display still held -0.9 from the stain before, so each stamp has to set the sign anew.
    EXPECT_DOUBLE_EQ(v->bloodTomato->scaleX(), 0.9);
    auto after = pixelsOf(*v->renderTextureFixedBlood);
    const double w = v->bloodTomato->texture()->width() * 0.9;
    // The mirrored one reaches left of its corner, the other right of its own.
    auto near = [&](double x0, double y0) {
        // Looks at 50 rows, from 20 to 69 below the given corner, and at half the picture's width.
        // For the mirrored stain this is the half farthest from its corner, which an unflipped
        // picture starting at the corner would not touch.
        for (int y = int(y0) + 20; y < y0 + 70; ++y)
            for (int x = int(x0); x < x0 + 1 + w / 2; ++x)
                if (before->getPixel32(x, y) != after->getPixel32(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(near(100 + 20 - w, 100 + 20));
    EXPECT_TRUE(near(300 + 20, 300 + 20));
}

TEST_F(BattleGroundTest, ALandedPartIsStampedWithItsShadowWhereItsViewLastDrewIt) {
    status().contentsArea = Rectangle{-40, 0, 560, 800};
    auto v = probeView();
    auto part = std::make_shared<EnemyPart>(platform::geom::Point{200, 400}, platform::geom::Point{0, 0},
                                            platform::geom::Point{0, 0}, 50, 20, 1, EnemyClassKind::Pumpkin);
    v->addEnemyPart(part, part);
    // The view is held here past its removal, so that its displays can be looked at afterwards.
    auto partView = v->enemyParts.find(part);
    ASSERT_TRUE(partView);
    // The size is copied now because partsDisplay is null once the part has been removed.
    const platform::geom::Rectangle picture{0, 0, partView->partsDisplay->texture()->width(),
                                            partView->partsDisplay->texture()->height()};
    step();
    part->point = {210, 420};  // moved by the logic after the last draw: not seen by the stamp
    // Both snapshots come before the removal, which is what stamps the part. Up to then the part
    // is drawn on its layers and not in these textures.
    auto shadows = pixelsOf(*v->renderTextureFixedShadow), parts = pixelsOf(*v->renderTextureFixedParts);
    v->removeEnemyPart(part);
    EXPECT_FALSE(v->enemyParts.find(part));
    EXPECT_FALSE(partView->partsDisplay) << "its displays went back to the pools";
    const Rectangle shadowBox = changed(*shadows, *pixelsOf(*v->renderTextureFixedShadow));
    const Rectangle partBox = changed(*parts, *pixelsOf(*v->renderTextureFixedParts));
    // An empty box would make the checks below speak of position 0, so the test stops here if
    // nothing was stamped.
    ASSERT_GT(shadowBox.width, 0);
    ASSERT_GT(partBox.width, 0);
    // Drawn at (200, 400) on the field, which is (260, 420) in the textures.
    EXPECT_NEAR(shadowBox.x + shadowBox.width / 2, 260, 3);
    EXPECT_NEAR(shadowBox.y + shadowBox.height / 2, 420, 3);
    // The picture's corner 20 below the part's point.
    EXPECT_GE(partBox.x, 259);
    EXPECT_GE(partBox.y, 439);
    // A part of size 20 is drawn at 0.4 of its picture, so the stamp may reach no farther than
    // that from its corner. The extra 1 allows for smoothed edges.
    EXPECT_LE(partBox.x + partBox.width, 260 + picture.width * 0.4 + 1);
    EXPECT_LE(partBox.y + partBox.height, 440 + picture.height * 0.4 + 1);
}

TEST_F(BattleGroundTest, APartThatLandsBeforeItsFirstDrawIsStampedWhereItWasMadeOnItsShadow) {
    status().contentsArea = Rectangle{-40, 0, 560, 800};
    auto v = probeView();
    // Size 20 at rest: its picture's corner at its ground point, on its shadow.
    auto part = std::make_shared<EnemyPart>(platform::geom::Point{150, 300}, platform::geom::Point{0, 0},
                                            platform::geom::Point{0, 0}, 50, 20, 1, EnemyClassKind::Onion);
    // Height is negative upwards, so -20 cancels the 20 by which the picture otherwise hangs below
    // its point. With no turn either, the corner falls on the ground point itself.
    part->z = -20;
    part->rotation = 0;
    auto shadows = pixelsOf(*v->renderTextureFixedShadow), parts = pixelsOf(*v->renderTextureFixedParts);
    v->addEnemyPart(part, part);
    // No step comes between adding and removing, so the stamp can only use what the view set when
    // it was made.
    v->removeEnemyPart(part);
    const Rectangle shadowBox = changed(*shadows, *pixelsOf(*v->renderTextureFixedShadow));
    const Rectangle partBox = changed(*parts, *pixelsOf(*v->renderTextureFixedParts));
    ASSERT_GT(shadowBox.width, 0);
    ASSERT_GT(partBox.width, 0);
    // (150, 300) on the field is (210, 320) in the textures.
    EXPECT_NEAR(shadowBox.x + shadowBox.width / 2, 210, 3);
    EXPECT_NEAR(shadowBox.y + shadowBox.height / 2, 320, 3);
    EXPECT_GE(partBox.x, 209);
    EXPECT_GE(partBox.y, 319);
    // The highest changed row may lie at most 16 below the corner, which leaves room for a
    // see-through top edge.
    EXPECT_LE(partBox.y, 320 + 40 * 0.4) << "not stamped at the texture's corner";
}

TEST_F(BattleGroundTest, APartsViewShowsThePictureThePartChoseAndDrawsNothingFromTheGenerator) {
    auto v = probeView();
    struct Case {
        EnemyClassKind::Index kind;
        int32_t number;
        const char* key;
    };
    // The key is not simply the kind's name: Bean reads from the mini bean's parts and Romanesca
    // from a boss's. The number is padded to four digits.
    for (Case c : {Case{EnemyClassKind::Tomato, 1, "EnemyTomatoParts\\texture\\Parts0001"},
                   Case{EnemyClassKind::Bean, 4, "EnemyMiniBeanParts\\texture\\Parts0004"},
                   Case{EnemyClassKind::Romanesca, 7, "BossRomanescaParts\\texture\\Parts0007"}}) {
        auto part = std::make_shared<EnemyPart>(platform::geom::Point{150, 300}, platform::geom::Point{0, 0},
                                                platform::geom::Point{0, 0}, 50, 25, 15, c.kind);
        part->pictureNumber = c.number;
        // A copy of the generator foretells its next number. Had making or drawing the view taken
        // one, the two would differ below. It is copied afresh each round because the comparison
        // itself moves the real one on.
        auto next = *v->mersenne;
        v->addEnemyPart(part, part);
        step();
        EXPECT_EQ(v->mersenne->nextInt(), next.nextInt()) << c.key;
        auto partView = v->enemyParts.find(part);
        ASSERT_TRUE(partView);
        EXPECT_EQ(partView->key, c.key);
        // A second image is borrowed under the same key only to compare textures, and is handed
        // back so that the pool gets back what was taken.
        auto same = partView->gpuOperator->getImage(c.key);
        EXPECT_EQ(partView->partsDisplay->texture(), same->texture());
        partView->gpuOperator->releaseImage(c.key, same);
        EXPECT_DOUBLE_EQ(partView->partsDisplay->scaleX(), 0.5) << "never mirrored";
        v->removeEnemyPart(part);
    }
}

}  // namespace
