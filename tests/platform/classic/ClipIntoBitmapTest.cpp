// A clip of the classic layer drawn into a bitmap, and an atlas made from that bitmap with
// regions added to its description at run time.
#include <gtest/gtest.h>

#include "platform/PixelProbe.h"
#include "platform/classic/ClipLibrary.h"
#include "platform/gpu/BitmapDrawing.h"
#include "platform/gpu/TextureAtlas.h"

using namespace platform;

TEST(ClipIntoBitmap, ClipsDrawnIntoABitmapLandWhereTheyArePutAndMakeAnAtlas) {
    // The device is far smaller than the 1024 x 1024 sheet, so drawing into a bitmap must not be
    // bounded by the device's own size.
    auto device = gpu::RenderDevice::createSoftware(64, 64);
    classic::ClipLibrary lib;
    lib.addJson(R"({"format": "sproutfall-clips", "version": 1, "clips": [{"class": "Cell", "children": [
                     {"kind": "text", "name": "stageTitle", "text": "ステージ", "width": 223, "height": 58,
                      "size": 24, "color": "#FFFFFF"}]}]})",
                "cells.json");
    auto picture = std::make_shared<image::BitmapData>(1024, 1024, true, 0);
    image::BitmapData& sheet = *picture;
    sheet.fillRect({0, 0, 100, 100}, 0xFF336699);  // the parts drawn first stay
    std::string xml = R"(<TextureAtlas><SubTexture name="part" x="0" y="0" width="100" height="100"/>)";
    for (int k = 0; k < 6; ++k) {
        auto cell = lib.create("Cell");
        // Four cells fit a row: the fourth ends at 694 + 223 = 917, and a fifth would pass 1024.
        // The steps of 230 and 60 leave gaps of 7 and 2 pixels between cells of 223 x 58.
        const int x = 4 + 230 * (k % 4), y = 294 + 60 * (k / 4);
        gpu::BitmapDrawing::draw(*device, sheet, *cell, geom::Matrix::translation(x, y));
        char entry[160];
        std::snprintf(entry, sizeof entry,
                      R"(<SubTexture name="button-detail%04d" x="%d" y="%d" width="223" height="58"/>)", k + 1, x, y);
        xml += entry;
    }
    xml += "</TextureAtlas>";
    EXPECT_TRUE(probe::pixelNear(sheet, 50, 50, 0xFF336699));
    EXPECT_TRUE(probe::pixelNear(sheet, 500, 200, 0x00000000));  // untouched stays transparent
    // Counts the pixels more than half opaque in one cell. This finds the text because the sheet
    // around it is transparent.
    auto inkIn = [&](int x0, int y0) {
        int ink = 0;
        for (int y = y0; y < y0 + 58; ++y)
            for (int x = x0; x < x0 + 223; ++x) ink += (sheet.getPixel32(x, y) >> 24) > 128;
        return ink;
    };
    EXPECT_GT(inkIn(4 + 230, 294), 100);
    EXPECT_GT(inkIn(4 + 230, 294 + 60), 100);
    // The third place in the second row would be k = 6, which the loop never reaches.
    EXPECT_EQ(inkIn(4 + 460, 294 + 60), 0);  // only six cells

    auto atlas = gpu::TextureAtlas::fromXml(gpu::Texture::fromBitmap(*device, picture), xml, "cells");
    EXPECT_EQ(atlas->getNames("button-detail").size(), 6u);
    // Names count from 1, so 0006 is k = 5: column 1, row 1, at (234, 354).
    EXPECT_EQ(atlas->getTexture("button-detail0006")->region(), (geom::Rectangle{4 + 230, 294 + 60, 223, 58}));
}
