// Texture atlases from their XML description, and the asset store's lookups by name and prefix.
#include <gtest/gtest.h>

#include "platform/gpu/AssetStore.h"
#include "platform/gpu/FrameAnimation.h"
#include "platform/gpu/RenderDevice.h"
#include "platform/gpu/TextureAtlas.h"

using namespace platform;

namespace {

// Checks how an atlas description becomes named sub-textures and how the store searches several
// atlases as one. Each test gets a fresh software device and a 256x128 white sheet, the picture
// that regions must fit inside. The parsing tests call TextureAtlas::fromXml directly; the store
// test builds two atlases over the same sheet, passes a prefix lookup's result on to a frame
// animation and disposes the store last. The device is declared before the sheet because the
// sheet's initialiser dereferences it.
struct AtlasFixture : ::testing::Test {
    std::unique_ptr<gpu::RenderDevice> device = gpu::RenderDevice::createSoftware(8, 8);
    std::shared_ptr<gpu::Texture> sheet = gpu::Texture::fromColor(*device, 256, 128, 0xFFFFFFFF);
};

}  // namespace

TEST_F(AtlasFixture, ReadsRegionsFramesAndEncodedNames) {
    // The raw string hands backslashes and entities to the parser untouched. It mixes both quote
    // styles, a tag broken over two lines, a self-closed element and one with an end tag.
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by hand -->
<TextureAtlas imagePath="level0.png">
  <SubTexture name="PauseButton\texture\assets\ボタン 一時停止" x="0" y="0" width="64" height="32"/>
  <SubTexture name='Fx\texture\a&amp;b&#x41;' x="64" y="0" width="20" height="10"
              frameX="-2" frameY="-4" frameWidth="24" frameHeight="18" rotated="false"></SubTexture>
</TextureAtlas>)";
    auto atlas = gpu::TextureAtlas::fromXml(sheet, xml, "level0.xml");
    auto pause = atlas->getTexture("PauseButton\\texture\\assets\\ボタン 一時停止");
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->width(), 64);
    // The lookup uses the decoded name: &amp; turns into & and &#x41; into A.
    auto fx = atlas->getTexture("Fx\\texture\\a&bA");
    ASSERT_TRUE(fx);
    // The region stays the 20x10 cut from the sheet, while the size comes from frameWidth and
    // frameHeight.
    EXPECT_EQ(fx->region(), (geom::Rectangle{64, 0, 20, 10}));
    EXPECT_EQ(fx->width(), 24);  // the untrimmed size
    EXPECT_EQ(fx->height(), 18);
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
}

TEST_F(AtlasFixture, FaultyDescriptionsAreRefusedWithTheirLine) {
    struct Case {
        const char* xml;
        // A fragment to be found somewhere in the message. The first two also pin the label given
        // to fromXml and the line, which is 2 after the one newline.
        const char* says;
    } cases[] = {
        {"<Atlas/>", "level.xml:1: the root element is <Atlas>"},
        {"<TextureAtlas>\n<SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>",
         "level.xml:2: SubTexture without a name"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"ten\" height=\"1\"/></TextureAtlas>",
         "width is not a number"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
         "<SubTexture name=\"a\" x=\"1\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         "two SubTextures named \"a\""},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" frameX=\"0\"/></TextureAtlas>",
         "all four frame attributes"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
         "rotated=\"true\"/></TextureAtlas>",
         "rotated regions are not supported"},
        {"<TextureAtlas><SubTexture name=\"a&bogus;\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         "unknown entity"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"250\" y=\"0\" width=\"10\" height=\"1\"/></TextureAtlas>",
         "lies outside the 256x128 picture"},
        {"<TextureAtlas><SubTexture name=\"a\"", "expected"},
        {"<TextureAtlas>", "never closed"},
    };
    for (const auto& c : cases) {
        // Only std::runtime_error counts as a refusal; another exception type would escape the
        // loop and fail the test.
        try {
            gpu::TextureAtlas::fromXml(sheet, c.xml, "level.xml");
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(AtlasFixture, StoreGivesTexturesByPrefixInAscendingNameOrderAcrossAtlases) {
    auto xml = [](std::vector<std::string> names) {
        std::string s = "<TextureAtlas>";
        // Gives each name its own 10x10 cell at x 0, 10, 20 and so on, so up to 25 names fit the
        // 256 wide sheet.
        int x = 0;
        for (auto& n : names)
            s += "<SubTexture name=\"" + n + "\" x=\"" + std::to_string(x++ * 10) +
                 "\" y=\"0\" width=\"10\" height=\"10\"/>";
        return s + "</TextureAtlas>";
    };
    gpu::AssetStore store;
    // The Walk names are out of order here and split over two atlases, so the expected list needs
    // both merging and sorting.
    store.addTextureAtlas("Level0",
                          gpu::TextureAtlas::fromXml(
                              sheet, xml({"Enemy\\texture\\Walk0010", "Enemy\\texture\\Walk0002", "Other"}), "l0"));
    store.addTextureAtlas("Level1", gpu::TextureAtlas::fromXml(
                                        sheet, xml({"Enemy\\texture\\Walk0001", "Enemy\\texture\\WalkShadow"}), "l1"));
    EXPECT_EQ(store.getTextureNames("Enemy\\texture\\Walk"),
              (std::vector<std::string>{"Enemy\\texture\\Walk0001", "Enemy\\texture\\Walk0002",
                                        "Enemy\\texture\\Walk0010", "Enemy\\texture\\WalkShadow"}));
    // The extra 0 in the prefix shuts out WalkShadow and leaves the three numbered frames.
    EXPECT_EQ(store.getTextures("Enemy\\texture\\Walk0").size(), 3u);
    EXPECT_TRUE(store.getTextures("Nothing").empty());
    EXPECT_EQ(store.getTexture("Other"), store.getTextureAtlas("Level0")->getTexture("Other"));
    EXPECT_THROW(store.addTextureAtlas("Level0", store.getTextureAtlas("Level1")), std::invalid_argument);

    auto walk = gpu::FrameAnimation::create(store.getTextures("Enemy\\texture\\Walk0"));
    // Frames count from 1: with three textures, 3 is the last and 4 is already out of range.
    walk->showFrame(3);
    EXPECT_EQ(walk->texture(), store.getTexture("Enemy\\texture\\Walk0010"));
    EXPECT_THROW(walk->showFrame(4), std::out_of_range);
    EXPECT_THROW(gpu::FrameAnimation::create({}), std::invalid_argument);

    store.dispose();
    EXPECT_EQ(store.getTexture("Other"), nullptr);
}
