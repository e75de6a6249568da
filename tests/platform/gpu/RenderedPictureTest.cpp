// Pixel probes on pictures the display tree draws: placement by matrix, alpha, render textures
// that keep their content, clipping, batching and the engine's picture of its stage.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/PixelProbe.h"
#include "platform/RenderFixture.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextureAtlas.h"

using namespace platform;
using probe::pixelNear;

namespace {

// A 40 x 20 picture with four quarters: red, green (top), blue, white (bottom).
std::shared_ptr<gpu::Texture> quarters(gpu::RenderDevice& device) {
    auto b = std::make_shared<image::BitmapData>(40, 20, true, 0);
    b->fillRect({0, 0, 20, 10}, 0xFFFF0000);
    b->fillRect({20, 0, 20, 10}, 0xFF00FF00);
    b->fillRect({0, 10, 20, 10}, 0xFF0000FF);
    b->fillRect({20, 10, 20, 10}, 0xFFFFFFFF);
    return gpu::Texture::fromBitmap(device, b);
}

}  // namespace

TEST(RenderedPicture, RotatedScaledMirroredHalfTransparentImageLandsWhereItsMatrixSays) {
    gpu_test::RenderFixture f;
    auto image = gpu::Image::create(quarters(*f.device));
    image->setPivotX(20);
    image->setPivotY(10);
    image->setPosition(200, 300);
    image->setScaleX(-2);  // mirrored
    image->setScaleY(3);
    image->setRotation(std::numbers::pi / 2);
    image->setAlpha(0.5);
    f.root().addChild(image);
    auto picture = f.frame();

    // Worked out by hand: less the pivot, scaled, turned a quarter clockwise (y points down), moved.
    auto at = [](double u, double v) {
        const double sx = (u - 20) * -2, sy = (v - 10) * 3;
        return std::pair{200 - sy, 300 + sx};
    };
    struct Probe {
        double u, v;
        uint32_t colour;  // half of the colour over black
    } probes[] = {{10, 5, 0xFF800000}, {30, 5, 0xFF008000}, {10, 15, 0xFF000080}, {30, 15, 0xFF808080}};
    for (const auto& p : probes) {
        auto [x, y] = at(p.u, p.v);
        EXPECT_TRUE(pixelNear(*picture, x, y, p.colour, 6)) << "quarter at " << p.u << "," << p.v;
    }
    // The image covers 60 x 80 around (200, 300); outside it the stage stays black.
    EXPECT_TRUE(pixelNear(*picture, 200 - 35, 300, 0xFF000000));
    EXPECT_TRUE(pixelNear(*picture, 200, 300 + 45, 0xFF000000));
    const geom::Rectangle bounds = image->getBounds(&f.rendra.stage());
    EXPECT_NEAR(bounds.x, 170, 1e-9);
    EXPECT_NEAR(bounds.y, 260, 1e-9);
    EXPECT_NEAR(bounds.width, 60, 1e-9);
    EXPECT_NEAR(bounds.height, 80, 1e-9);
}

TEST(RenderedPicture, StampsIntoARenderTextureStayAcrossFrames) {
    gpu_test::RenderFixture f;
    auto canvas = gpu::RenderTexture::create(*f.device, 200, 100);
    auto shown = gpu::Image::create(canvas);
    shown->setPosition(100, 100);
    f.root().addChild(shown);
    auto stamp = gpu::Quad::create(20, 20, 0xFFFF00);
    canvas->clear(0xFF000000);

    canvas->draw(*stamp, geom::Matrix::translation(10, 10));
    auto first = f.frame();
    EXPECT_TRUE(pixelNear(*first, 120, 120, 0xFFFFFF00));
    EXPECT_TRUE(pixelNear(*first, 170, 120, 0xFF000000));

    // A second stamp adds to the first; a frame without stamps keeps both.
    stamp->setColor(0x00FFFF);
    canvas->draw(*stamp, geom::Matrix::translation(60, 10), 0.5);
    f.frame();
    auto third = f.frame();
    EXPECT_TRUE(pixelNear(*third, 120, 120, 0xFFFFFF00));
    EXPECT_TRUE(pixelNear(*third, 170, 120, 0xFF008080, 6));
    // The object's own placement is used when no matrix is given, whether it is shown or not.
    stamp->setPosition(150, 60);
    stamp->setVisible(false);
    stamp->setColor(0xFF00FF);
    canvas->draw(*stamp);
    EXPECT_TRUE(pixelNear(*f.frame(), 260, 170, 0xFFFF00FF));

    canvas->clear(0xFF0000FF);
    EXPECT_TRUE(pixelNear(*f.frame(), 120, 120, 0xFF0000FF));
}

TEST(RenderedPicture, ClipRectangleCutsChildrenAndNests) {
    gpu_test::RenderFixture f;
    auto outer = gpu::Sprite::create();
    outer->setPosition(40, 164);
    outer->setClipRect(geom::Rectangle{0, 0, 400, 100});
    auto inner = gpu::Sprite::create();
    inner->setClipRect(geom::Rectangle{200, -50, 300, 300});
    inner->addChild(gpu::Quad::create(480, 480, 0x00FF00));
    outer->addChild(gpu::Quad::create(480, 480, 0xFF0000));
    outer->addChild(inner);
    f.root().addChild(outer);
    auto p = f.frame();
    EXPECT_TRUE(pixelNear(*p, 100, 200, 0xFFFF0000));  // outer only
    EXPECT_TRUE(pixelNear(*p, 300, 200, 0xFF00FF00));  // both clips
    EXPECT_TRUE(pixelNear(*p, 300, 280, 0xFF000000));  // below the outer clip
    EXPECT_TRUE(pixelNear(*p, 20, 200, 0xFF000000));   // left of it
    // What is clipped away is not hit either.
    EXPECT_EQ(f.rendra.stage().hitTest({300, 280}), &f.rendra.stage());
    EXPECT_NE(f.rendra.stage().hitTest({300, 200}), &f.rendra.stage());
}

TEST(RenderedPicture, QuadsOfOneTextureGoOutInOneCallAndEachChangeOfTextureStartsAnother) {
    gpu_test::RenderFixture f;
    auto sheet = std::make_shared<image::BitmapData>(64, 32, true, 0xFF808080);
    auto atlas = gpu::TextureAtlas::fromXml(gpu::Texture::fromBitmap(*f.device, sheet),
                                            R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="32" height="32"/>
                                               <SubTexture name="b" x="32" y="0" width="32" height="32"/></TextureAtlas>)",
                                            "sheet");
    auto other = gpu::Texture::fromColor(*f.device, 8, 8, 0xFFFFFFFF);
    auto row = gpu::Sprite::create();
    for (int i = 0; i < 10; ++i) {
        auto img = gpu::Image::create(atlas->getTexture(i % 2 ? "a" : "b"));
        img->setX(i * 40);
        row->addChild(img);
    }
    f.root().addChild(row);
    f.frame();
    EXPECT_EQ(f.lastDrawCalls, 2);  // the stage's colour, then the ten images of one atlas

    row->getChildAt(5)->setVisible(false);
    row->addChildAt(gpu::Image::create(other), 5);
    f.frame();
    EXPECT_EQ(f.lastDrawCalls, 4);  // the other texture splits the run in two
}

TEST(RenderedPicture, EnginePictureOfTheStageFollowsTheViewportAndStretch) {
    gpu_test::RenderFixture f;
    f.rendra.stage().setColor(0x102030);
    f.root().addChild(gpu::Quad::create(240, 400, 0xFF0000));
    f.rendra.setViewPort({60, 0, 360, 800});  // the 480-wide stage squeezed into 360 pixels
    image::BitmapData shot(480, 800, false, 0);
    f.rendra.drawToBitmap(shot);
    EXPECT_TRUE(pixelNear(shot, 30, 100, 0xFF000000));  // outside the viewport: the bitmap's own black
    EXPECT_TRUE(pixelNear(shot, 62, 10, 0xFFFF0000));   // the quad starts at the viewport's edge
    EXPECT_TRUE(pixelNear(shot, 60 + 178, 10, 0xFFFF0000));
    EXPECT_TRUE(pixelNear(shot, 60 + 182, 10, 0xFF102030));  // 240 units are 180 pixels wide
    EXPECT_TRUE(pixelNear(shot, 100, 500, 0xFF102030));
}

TEST(RenderedPicture, DeviceResetBringsTexturesBackAndClearsRenderTextures) {
    gpu_test::RenderFixture f;
    std::vector<std::string> events;
    for (const char* type : {gpu::Rendra::CONTEXT3D_LOST, gpu::Rendra::CONTEXT3D_CREATE})
        f.rendra.addEventListener(type, [&events](runtime::Event& e) { events.push_back(e.type); });
    f.rendra.initialize();
    f.rendra.dispatchPendingEvents();
    ASSERT_EQ(events, std::vector<std::string>{"context3DCreate"});

    f.root().addChild(gpu::Image::create(quarters(*f.device)));
    auto canvas = gpu::RenderTexture::create(*f.device, 50, 50);
    canvas->draw(*gpu::Quad::create(50, 50, 0x00FF00));
    auto shown = gpu::Image::create(canvas);
    shown->setX(100);
    f.root().addChild(shown);
    ASSERT_TRUE(pixelNear(*f.frame(), 120, 20, 0xFF00FF00));

    f.rendra.simulateContextLoss();
    f.rendra.dispatchPendingEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"context3DCreate", "context3DLost", "context3DCreate"}));
    auto after = f.frame();
    EXPECT_TRUE(pixelNear(*after, 5, 5, 0xFFFF0000));     // made again from its pixels
    EXPECT_TRUE(pixelNear(*after, 120, 20, 0xFF000000));  // the render texture came back empty
}

TEST(RenderedPicture, AtlasFromAPngAndItsXmlDrawsTrimmedAndHalfTransparentRegionsInPlace) {
    gpu_test::RenderFixture f;
    auto read = [](const char* name) {
        std::ifstream in(std::string(SPROUTFALL_TEST_DATA "/atlas/") + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    const auto png = read("two-regions.png");
    const auto xml = read("two-regions.xml");
    auto atlas = gpu::TextureAtlas::fromPng(*f.device, png, std::string(xml.begin(), xml.end()), "two-regions");
    f.rendra.stage().setColor(0x000000);
    auto orange = gpu::Image::create(atlas->getTexture("Tile\\texture\\Orange"));
    auto glass = gpu::Image::create(atlas->getTexture("Tile\\texture\\Glass"));
    glass->setPosition(100, 0);
    f.root().addChild(orange);
    f.root().addChild(glass);
    EXPECT_EQ(glass->width(), 40);  // the untrimmed frame
    auto p = f.frame();
    EXPECT_TRUE(pixelNear(*p, 16, 16, 0xFFFF8000));
    EXPECT_TRUE(pixelNear(*p, 102, 20, 0xFF000000));       // inside the frame, before the trimmed region
    EXPECT_TRUE(pixelNear(*p, 104 + 20, 20, 0xFF004080));  // half of 0080FF over black
    EXPECT_TRUE(pixelNear(*p, 104 + 6, 4 + 6, 0xFFFFFFFF));
    EXPECT_THROW(gpu::TextureAtlas::fromPng(*f.device, xml, "", "not-a-png"), std::runtime_error);
}

TEST(RenderedPicture, ABigPictureFromFarDownATallAtlasIsDrawnWholeOnTheSoftwareRenderer) {
    // The software rasteriser's fixed point overflows for big triangles that sample far into a
    // tall atlas (it drew pixels from elsewhere, or crashed); the painter hands it such quads in
    // pieces.
    gpu_test::RenderFixture f;
    auto pixels = std::make_shared<image::BitmapData>(256, 3200, true, 0xFF000000);
    pixels->fillRect({0, 3100, 100, 40}, 0xFFFF0000);
    pixels->fillRect({100, 3100, 100, 40}, 0xFF00FF00);
    auto atlas = gpu::Texture::fromBitmap(*f.device, pixels);
    auto region = std::make_shared<gpu::Texture>(atlas->source(), geom::Rectangle{0, 3100, 200, 40});
    auto image = gpu::Image::create(region);
    image->setPivotX(100);
    image->setPivotY(40);
    image->setPosition(240, 600);
    image->setScaleX(2);
    image->setScaleY(20);  // 800 tall: beyond the top of the picture
    image->setRotation(-0.2);
    f.root().addChild(image);
    auto picture = f.frame();
    EXPECT_EQ(f.lastDrawCalls, 2);  // the stage's colour, then the picture in its pieces: still one call
    // Left half red, right half green, all the way up the picture.
    for (double up : {20.0, 300.0, 580.0}) {
        const double lx = 50, rx = 150;  // local x of each half's middle, before the pivot
        auto at = [&](double local) {
            const double x = (local - 100) * 2, y = -up;
            return std::pair{240 + x * std::cos(-0.2) - y * std::sin(-0.2),
                             600 + x * std::sin(-0.2) + y * std::cos(-0.2)};
        };
        auto [x0, y0] = at(lx);
        auto [x1, y1] = at(rx);
        EXPECT_TRUE(pixelNear(*picture, x0, y0, 0xFFFF0000)) << up;
        EXPECT_TRUE(pixelNear(*picture, x1, y1, 0xFF00FF00)) << up;
    }
}

TEST(RenderedPicture, AStretchedPictureShowsEachOfItsTexelsWhereItsMatrixPutsIt) {
    // The software rasteriser drew every triangle a texel short of its far corners, so a picture
    // stretched ten times lost a texel across each of the pieces it is drawn in: its rows crept by
    // tens of pixels. Rows of 80 texels in alternate colours, stretched 10 times up from the
    // bottom of the picture, partly past its top and sides, from inside a tall atlas and from the
    // edge of a source of their own.
    const struct {
        const char* what;
        int sourceHeight, top;
        double scaleX;
    } cases[] = {
        {"far down a tall atlas", 3200, 3000, 1},
        {"far down a tall atlas, wider than the picture", 3200, 3000, 7.5},
        {"ending at the source's edge", 80, 0, 7.5},
    };
    for (const auto& c : cases) {
        gpu_test::RenderFixture f;
        auto pixels = std::make_shared<image::BitmapData>(256, c.sourceHeight, true, 0);
        for (int row = 0; row < 80; ++row)
            pixels->fillRect({0, double(c.top + row), 200, 1}, row % 2 ? 0xFFFF0000 : 0xFF0000FF);
        auto source = gpu::Texture::fromBitmap(*f.device, pixels);
        auto image = gpu::Image::create(
            std::make_shared<gpu::Texture>(source->source(), geom::Rectangle{0, double(c.top), 200, 80}));
        image->setPivotX(100);
        image->setPivotY(80);
        image->setPosition(240, 600);
        image->setScaleX(c.scaleX);
        image->setScaleY(10);
        f.root().addChild(image);
        auto picture = f.frame();
        // Texel row 79 - k covers the ten pixel rows up from 600 - 10 k: both its end rows show it.
        for (int k = 0; k < 60; ++k) {
            const uint32_t colour = (79 - k) % 2 ? 0xFFFF0000 : 0xFF0000FF;
            for (int y : {599 - 10 * k, 590 - 10 * k})
                for (int x : {150, 240, 330})
                    EXPECT_TRUE(pixelNear(*picture, x, y, colour)) << c.what << ", texel row " << 79 - k;
        }
    }
}
