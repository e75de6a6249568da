// The display builder and its pools: trees built from structures, laid out by frame, taken from
// and given back to pools by key; and the real asset sets built and drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/PixelProbe.h"
#include "platform/RenderFixture.h"
#include "platform/gpu/TextureAtlas.h"
#include "sproutfall/clipweave/EmbedAsset.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/clipweave/display/Animation.h"
#include "sproutfall/clipweave/display/ClipweaveImage.h"
#include "sproutfall/clipweave/display/Container.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"

namespace {

using platform::geom::Rectangle;
using platform::gpu::AtlasRegion;
using platform::gpu::DisplayObject;
using platform::gpu::TextureAtlas;
using sproutfall::Assets;
using sproutfall::clipweave::EmbedAsset;
using sproutfall::clipweave::StructureMap;
using sproutfall::clipweave::display::Animation;
using sproutfall::clipweave::display::ClipweaveImage;
using sproutfall::clipweave::display::Container;
using sproutfall::clipweave::display::ExtendedGpuOperator;

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(SPROUTFALL_TEST_DATA) + "/clipweave/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// These keys name the structures and the textures alike: a picture's region has exactly the key,
// an animation's regions the key followed by a four-digit frame number.
const std::string kBox = "Test\\texture\\Box", kPic = "Test\\texture\\Pic", kRun = "Test\\texture\\Run";

class DisplayBuilder : public ::testing::Test {
protected:
    // An atlas of 13 small regions: the picture "Pic" and the twelve frames of "Run".
    std::shared_ptr<TextureAtlas> atlas() {
        // The sheet is 208 by 16 pixels of opaque white, one cell of 16 pixels for each region.
        auto bitmap = std::make_shared<platform::image::BitmapData>(16 * 13, 16, true, 0xFFFFFFFF);
        std::vector<AtlasRegion> regions{{kPic, Rectangle{0, 0, 16, 16}, std::nullopt}};
        for (int f = 1; f <= 12; ++f) {
            char n[8];
            std::snprintf(n, sizeof n, "%04d", f);
            // Cell 0 belongs to the picture, so frame f starts at 16 * f: frame 1 is "Run0001" at
            // x = 16, and frame 12 is "Run0012" at 192, which ends at the sheet's right edge.
            regions.push_back({kRun + n, Rectangle{16.0 * f, 0, 16, 16}, std::nullopt});
        }
        return std::make_shared<TextureAtlas>(platform::gpu::Texture::fromBitmap(*gpu.device, bitmap), regions);
    }
    void load(const StructureMap& map) { builder.addAsset("Fixture", atlas(), map); }

    // The fixture must be declared before the builder. Members are made in this order and
    // destroyed in reverse, and the builder is given a plain pointer to the fixture's device.
    gpu_test::RenderFixture gpu;
    ExtendedGpuOperator builder{gpu.device.get()};
};

TEST_F(DisplayBuilder, PoolsGiveBackTheLastReturnedFirstAndBuildWhenEmpty) {
    load(EmbedAsset::readStructureMap(fixture("structures.txt")));
    // This opens the pools that getObject and releaseObject work on. Tests that only call create
    // do without it.
    builder.initialize();
    auto first = builder.getObject(kBox);
    // Asking for an object makes a pool for its key even though the object was newly built; the
    // pool stays empty until something is given back.
    ASSERT_TRUE(builder.pool->count(kBox));
    EXPECT_TRUE(builder.pool->at(kBox).empty());
    auto second = builder.getObject(kBox);
    EXPECT_NE(first, second);
    gpu.root().addChild(first);
    // Giving an object back also takes it off its parent, so the caller need not remove it from
    // the tree first. It stays undisposed, ready for the next use.
    builder.releaseObject(kBox, first);
    builder.releaseObject(kBox, second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->isDisposed());
    // The second was given back last, so it comes out first.
    EXPECT_EQ(builder.getObject(kBox), second);
    EXPECT_EQ(builder.getObject(kBox), first);

    auto image = builder.getImage(kPic);
    builder.releaseImage(kPic, image);
    EXPECT_EQ(builder.getImage(kPic), image);
}

TEST_F(DisplayBuilder, GivingBackAfterThePoolsAreClosedDisposes) {
    load(EmbedAsset::readStructureMap(fixture("structures.txt")));
    builder.initialize();
    auto pooled = builder.getObject(kBox), inUse = builder.getObject(kBox);
    // One object now lies in the pool and the other is still with the caller, which is the
    // difference the next checks turn on.
    builder.releaseObject(kBox, pooled);
    // Closing disposes only what lies in the pools. An object in use stays whole until its user
    // gives it back, and is then disposed because no pool is left to keep it.
    builder.disposeObjects();
    EXPECT_TRUE(pooled->isDisposed());
    EXPECT_FALSE(builder.poolsOpen());
    EXPECT_FALSE(inUse->isDisposed());
    builder.releaseObject(kBox, inUse);
    EXPECT_TRUE(inUse->isDisposed());
}

TEST_F(DisplayBuilder, AContainerPlacesItsChildrenFrameByFrame) {
    load(EmbedAsset::readStructureMap(fixture("structures.txt")));
    // create returns the general display type; the cast gives a null pointer if the structure
    // built something other than a container.
    auto box = std::dynamic_pointer_cast<Container>(builder.create(kBox));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->touchable());
    ASSERT_EQ(box->children.size(), 1u);
    DisplayObject& pic = box->children[0]->displayObject();
    EXPECT_EQ(pic.name(), "pic");
    EXPECT_FALSE(pic.touchable());
    // The image's placement (-10, -20) is undone before its layout (100, 100) applies.
    EXPECT_TRUE(pic.visible());
    // The box was only created, not updated, and already shows frame 1: 100 - (-10) = 110 across
    // and 100 - (-20) = 120 down.
    EXPECT_DOUBLE_EQ(pic.transformationMatrix().tx, 110);
    EXPECT_DOUBLE_EQ(pic.transformationMatrix().ty, 120);
    // The second layout is null, so the child is hidden and not removed.
    box->update(2);
    EXPECT_FALSE(pic.visible());
    box->update(3);
    EXPECT_TRUE(pic.visible());
    EXPECT_DOUBLE_EQ(pic.transformationMatrix().tx, 60);
    box->update(4);  // past the layouts
    EXPECT_FALSE(pic.visible());
    // An invisible container leaves its children as they were.
    box->setVisible(false);
    // Frame 1 has a layout and would show the picture, so its staying hidden from frame 4 proves
    // that the update passed the children by.
    box->update(1);
    EXPECT_FALSE(pic.visible());
}

TEST_F(DisplayBuilder, AChildReturnsAtItsLayoutsDepth) {
    // Two children of one picture: "a" lies under "b" in frame 1, is gone in frame 2 and comes
    // back above "b" in frame 3.
    using sproutfall::clipweave::ContainerComponent;
    using sproutfall::clipweave::GeometricTransform;
    using sproutfall::clipweave::Layout;
    // The transform is the identity throughout, so the depth is all that differs between these
    // layouts.
    auto at = [](int depth) {
        return std::make_shared<Layout>(depth, std::make_shared<GeometricTransform>(GeometricTransform::identity()));
    };
    auto a =
        std::make_shared<ContainerComponent>("a", kPic, std::vector<std::shared_ptr<Layout>>{at(0), nullptr, at(1)});
    // By frame, the depths are a 0 and b 1, then b 0 alone, then b 0 and a 1.
    auto b = std::make_shared<ContainerComponent>("b", kPic, std::vector<std::shared_ptr<Layout>>{at(1), at(0), at(0)});
    StructureMap map = EmbedAsset::readStructureMap(fixture("structures.txt"));
    map.insert_or_assign("Test\\texture\\Pair", sproutfall::clipweave::Structure::container({a, b}));
    load(map);
    auto pair = std::dynamic_pointer_cast<Container>(builder.create("Test\\texture\\Pair"));
    // Child 0 is drawn first and lies at the back, so "ab" means that a is under b.
    auto name = [&](int i) { return pair->getChildAt(i)->name(); };
    EXPECT_EQ(name(0) + name(1), "ab");
    pair->update(2);
    // The hidden child is still in the tree and found by name. Its old place in the order is
    // therefore still there, and the update to frame 3 has to move it above b.
    EXPECT_FALSE(pair->getChildByName("a")->visible());
    pair->update(3);
    EXPECT_TRUE(pair->getChildByName("a")->visible());
    EXPECT_EQ(name(0) + name(1), "ba");
}

TEST_F(DisplayBuilder, AnAnimationInAContainerKeepsItsRegistrationPoint) {
    // An animation whose frames reach 8 units left of and above its registration point, laid
    // out at (100, 100): its frames' corner stands at (92, 92), in every frame.
    using sproutfall::clipweave::ContainerComponent;
    using sproutfall::clipweave::GeometricTransform;
    using sproutfall::clipweave::Layout;
    GeometricTransform at100 = GeometricTransform::identity();
    at100.tx = at100.ty = 100;
    auto layout = std::make_shared<Layout>(0, std::make_shared<GeometricTransform>(at100));
    // Both frames share one layout object, so moving between them must leave the position as it
    // is.
    auto run = std::make_shared<ContainerComponent>("run", kRun, std::vector<std::shared_ptr<Layout>>{layout, layout});
    StructureMap map = EmbedAsset::readStructureMap(fixture("structures.txt"));
    // The bounds reach from -8 to 8 on both axes, so the frames' corner belongs at 100 - 8 = 92.
    auto bounds = std::make_shared<sproutfall::clipweave::Bounds>(-8, -8, 8, 8);
    // This replaces the structure read from the file, which has to happen before the map is loaded
    // into the builder.
    map.insert_or_assign(kRun, sproutfall::clipweave::Structure::animation(12, bounds));
    map.insert_or_assign("Test\\texture\\Holder", sproutfall::clipweave::Structure::container({run}));
    load(map);
    auto holder = std::dynamic_pointer_cast<Container>(builder.create("Test\\texture\\Holder"));
    ASSERT_TRUE(holder);
    // The updates are repeated because the shift by the bounds must start from the layout each
    // time. If it were added to the last position, the second update would give 84.
    for (int frame : {1, 2, 1}) {
        holder->update(frame);
        const auto m = holder->getChildByName("run")->transformationMatrix();
        EXPECT_DOUBLE_EQ(m.tx, 92) << frame;
        EXPECT_DOUBLE_EQ(m.ty, 92) << frame;
    }
}

TEST_F(DisplayBuilder, AnAnimationShowsOneTexturePerFrame) {
    load(EmbedAsset::readStructureMap(fixture("structures.txt")));
    auto run = std::dynamic_pointer_cast<Animation>(builder.create(kRun));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->numFrames(), 12);
    // Frames count from 1, so 12 is the last one and its texture name ends in 0012. Frames 13 and
    // 0 lie just outside and are refused.
    run->draw(12);
    EXPECT_EQ(run->texture(), builder.manager.getTexture(kRun + "0012"));
    run->draw(1);
    EXPECT_EQ(run->texture(), builder.manager.getTexture(kRun + "0001"));
    EXPECT_THROW(run->draw(13), std::runtime_error);
    EXPECT_THROW(run->draw(0), std::runtime_error);

    // The frame count in the data does not decide the frames: the textures do.
    ExtendedGpuOperator other(gpu.device.get());
    StructureMap map = EmbedAsset::readStructureMap(fixture("structures.txt"));
    // The structure claims 5 frames, while the atlas has 12 textures whose names start with the
    // key.
    map.insert_or_assign(
        kRun, sproutfall::clipweave::Structure::animation(5, std::make_shared<sproutfall::clipweave::Bounds>()));
    other.addAsset("Other", atlas(), map);
    EXPECT_EQ(std::dynamic_pointer_cast<Animation>(other.create(kRun))->numFrames(), 12);
}

TEST_F(DisplayBuilder, BadDataFailsWithAClearError) {
    StructureMap good = EmbedAsset::readStructureMap(fixture("structures.txt"));
    // Each bad map starts from a copy of the good one, so that a failure can come only from the
    // one entry put in.
    StructureMap depth = good;
    depth.insert_or_assign(kBox, EmbedAsset::readStructureMap(fixture("structure-bad-depth.txt")).at(kBox));
    StructureMap loop = EmbedAsset::readStructureMap(fixture("structure-loop.txt"));
    StructureMap noTextures = good;
    // The structure is a sound animation, but no region's name begins with this key, so it finds
    // no textures.
    noTextures.insert_or_assign("Test\\texture\\Blank", good.at(kRun));
    // Loading accepts the map; faults of this sort come to light only when the symbol is created.
    load(noTextures);
    try {
        builder.create("Test\\texture\\Blank");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "少なくとも一つのテクスチャが必要です。");
    }
    EXPECT_THROW(builder.create("Test\\texture\\Nothing"), std::runtime_error);

    ExtendedGpuOperator other(gpu.device.get());
    other.addAsset("Depth", atlas(), depth);
    EXPECT_THROW(other.create(kBox), std::runtime_error);
    ExtendedGpuOperator looping(gpu.device.get());
    looping.addAsset("Loop", atlas(), loop);
    // A structure that leads back to itself must end in an error, as building it child by child
    // would never finish.
    EXPECT_THROW(looping.create("Test\\texture\\A"), std::runtime_error);
}

TEST_F(DisplayBuilder, ASetThatSharesAKeyIsRefusedAndChangesNothing) {
    load(EmbedAsset::readStructureMap(fixture("structures.txt")));
    try {
        // The name "Again" is new, so the refusal comes from the structure keys alone. The message
        // names the first in key order, and Box sorts before Pic and Run.
        builder.addAsset("Again", atlas(), EmbedAsset::readStructureMap(fixture("structures.txt")));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "重複するキー : Test\\texture\\Box");
    }
    // The counts show that nothing of the refused set stays behind, neither a structure nor its
    // atlas.
    EXPECT_EQ(builder.structures.size(), 3u);
    EXPECT_EQ(builder.manager.getTextureAtlas("Again"), nullptr);
}

// The real sets: every structure builds, and a walking tomato is drawn where its logic says its
// body is.
TEST_F(DisplayBuilder, BuildsEverySymbolOfBothAssetSets) {
    builder.addEmbedAsset(Assets::Level1);
    builder.addEmbedAsset(Assets::Level0);
    EXPECT_THROW(builder.addEmbedAsset(Assets::Level0), std::runtime_error);
    // The key is printed with a failure, and the loop goes on, so one run lists all the symbols
    // that do not build.
    for (const auto& [key, structure] : builder.structures) EXPECT_NO_THROW(builder.create(key)) << key;

    sproutfall::clipweave::LogicClipManager clips;
    clips.addEmbedAsset(Assets::Level0);
    auto clip = clips.getLogicClip("EnemyTomato\\texture\\EnemyTomato");
    clip->playhead.gotoSection("walk");
    // The marker gives the body's place relative to the symbol's own origin, so the tomato's
    // position is added to it below.
    sproutfall::clipweave::Marker body(clip->getCurrentMarker("marker_body"));

    auto tomato = std::dynamic_pointer_cast<Container>(builder.create("EnemyTomato\\texture\\EnemyTomato"));
    ASSERT_TRUE(tomato);
    tomato->setPosition(240, 400);
    // The frame number is the only link between logic and display: the clip decides it, and the
    // container lays out its children for it. Without this call the picture would show the frame
    // set at creation, whatever the clip says.
    tomato->update(clip->playhead.currentFrame);
    gpu.root().addChild(tomato);
    auto picture = gpu.frame();
    // The body is taken to be 50 units in radius at scale 1. The sampled point is 0.7 of that to
    // the left and 0.25 below the centre, about 0.74 of the radius away and so inside the body.
    const double r = body.scaleX() * 50;
    uint32_t c = picture->getPixel32(int(240 + body.x() - r * 0.7), int(400 + body.y() + r * 0.25));
    EXPECT_GT((c >> 16) & 0xFF, 0xA0u) << std::hex << c;  // the red of the tomato
    EXPECT_LT((c >> 8) & 0xFF, 0x80u) << std::hex << c;
    // The point is 70 pixels above the tomato's position, where the black background must show.
    EXPECT_TRUE(probe::near(picture->getPixel32(240, 330), 0xFF000000)) << "nothing far above the tomato";

    // An animation stands on its registration point: the player is drawn around its point.
    auto player = std::dynamic_pointer_cast<Animation>(builder.create("Player\\texture\\Player"));
    ASSERT_TRUE(player);
    // The tomato is taken out first, so that a coloured pixel can come only from the player.
    gpu.root().removeChildren();
    player->setPosition(240, 600);
    gpu.root().addChild(player);
    picture = gpu.frame();
    // Only a difference from the black background is asked for, since the check is about where the
    // player stands and not about its colours.
    EXPECT_FALSE(probe::near(picture->getPixel32(240, 600), 0xFF000000, 4)) << "the player's body at its point";
}

}  // namespace
