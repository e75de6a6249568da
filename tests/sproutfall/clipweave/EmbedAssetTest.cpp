// Finding and reading the embedded items of the asset sets, and reading hand-written map texts
// through the same path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "lattix/util/Value.h"
#include "sproutfall/clipweave/EmbedAsset.h"
#include "sproutfall/clipweave/EmbeddedItems.h"

namespace {

using sproutfall::Assets;
using sproutfall::clipweave::EmbedAsset;
using sproutfall::clipweave::EmbeddedItems;
using sproutfall::clipweave::SectionKind;
using sproutfall::clipweave::Structure;

// A file that cannot be opened gives an empty string here, so a wrong name shows up only later, in
// the reader or the checks on its result.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(SPROUTFALL_TEST_DATA) + "/clipweave/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(EmbedAsset, NamesItemsByPackageAndSet) {
    EXPECT_EQ(EmbedAsset::getClassPath("Level1Xml"), "clipweave.macro.embedAsset.Level1Xml");
    // The map's keys are the addresses of the set records, which is why the copy below is unknown
    // although its texts are equal.
    EXPECT_EQ(EmbedAsset::resolver().at(&Assets::Level0), "Level0");
    EXPECT_EQ(EmbedAsset::resolver().at(&Assets::Level1), "Level1");
    // The record is known by identity, not by its texts.
    Assets::Set copy = Assets::Level0;
    EXPECT_THROW(EmbedAsset::getXml(copy), std::runtime_error);
    EXPECT_THROW(EmbedAsset::item("clipweave.macro.embedAsset.Level2Xml"), std::runtime_error);
}

TEST(EmbedAsset, FindsEveryItemOfBothSets) {
    for (const Assets::Set* set : {&Assets::Level0, &Assets::Level1}) {
        auto png = EmbedAsset::getTextureClass(*set);
        ASSERT_GT(png.size(), 8u);
        // A PNG starts with an eight-byte signature whose first byte is not a letter; "PNG" stands
        // in bytes 1 to 3.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(png.data()) + 1, 3), "PNG");
        EXPECT_FALSE(EmbedAsset::getXml(*set).empty());
        EXPECT_FALSE(EmbedAsset::getStructure(*set).empty());
        EXPECT_FALSE(EmbedAsset::getTimeline(*set).empty());
    }
    auto all = EmbeddedItems::all();
    // Strictly less proves two things at once: the items are sorted by name and no name occurs
    // twice. Converting to std::string compares the texts and not pointers.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(std::string(all[i - 1].name), std::string(all[i].name));
}

TEST(EmbedAsset, ReadsAHandWrittenStructureMap) {
    auto map = EmbedAsset::readStructureMap(fixture("structures.txt"));
    ASSERT_EQ(map.size(), 3u);
    const auto& box = map.at("Test\\texture\\Box");
    EXPECT_EQ(box.index(), Structure::Container);
    auto children = Structure::children(box, "Test\\texture\\Box");
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->instanceName, "pic");
    EXPECT_EQ(children[0]->path, "Test\\texture\\Pic");
    // There is one entry per frame, with frame 1 at index 0. A null entry, as for frame 2 here,
    // means the child is not shown in that frame.
    ASSERT_EQ(children[0]->layouts.size(), 3u);
    EXPECT_EQ(children[0]->layouts[0]->transform->tx, 100);
    EXPECT_EQ(children[0]->layouts[1], nullptr);
    // This is the picture's own placement inside its symbol. The display builder takes it off
    // again when it lays the picture out: 100 - (-10) = 110.
    EXPECT_EQ(Structure::imageTransform(map.at("Test\\texture\\Pic"), "pic").tx, -10);
    const auto& run = map.at("Test\\texture\\Run");
    EXPECT_EQ(run.index(), Structure::Animation);
    // An animation's first parameter is its frame count.
    EXPECT_EQ(run.param(0).asInt(), 12);
}

TEST(EmbedAsset, ReadsAHandWrittenTimelineMap) {
    auto map = EmbedAsset::readTimelineMap(fixture("timelines.txt"));
    ASSERT_EQ(map.size(), 2u);
    const auto& walker = *map.at("Test\\texture\\Walker");
    ASSERT_EQ(walker.sections.size(), 2u);
    EXPECT_EQ(walker.sections[1]->name, "hit");
    // The kinds are compared by value, so a Goto equals another only if it names the same section.
    EXPECT_EQ(*walker.sections[1]->kind, SectionKind::goTo("walk"));
    // A layer holds one marker entry per frame, so this layer covers frames 1 to 6.
    EXPECT_EQ(walker.markers.at("marker_body").size(), 6u);
    EXPECT_TRUE(map.at("Test\\texture\\Flash")->markers.empty());
}

TEST(EmbedAsset, BadMapTextsFail) {
    // The check accepts whatever exception type the reader raises on a text that breaks off.
    EXPECT_THROW(EmbedAsset::readTimelineMap(fixture("timeline-truncated.txt")), std::exception);
    // The reader takes the child for a record; the structure's typed read refuses it.
    auto map = EmbedAsset::readStructureMap(fixture("structure-bad-child.txt"));
    EXPECT_THROW(Structure::children(map.at("Test\\texture\\Box"), "Test\\texture\\Box"), std::runtime_error);
    // This text reads well as a timeline map, so the refusal comes from its content being of the
    // wrong kind and not from damaged text.
    EXPECT_THROW(EmbedAsset::readStructureMap(fixture("timelines.txt")), std::exception);
}

}  // namespace
