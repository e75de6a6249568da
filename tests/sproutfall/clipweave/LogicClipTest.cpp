// Logic clips: markers at the playhead's frame, shared timelines, and the manager that merges the
// asset sets' timelines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/EmbedAsset.h"
#include "sproutfall/clipweave/LogicClipManager.h"
#include "sproutfall/clipweave/Marker.h"

namespace {

using sproutfall::Assets;
using sproutfall::clipweave::EmbedAsset;
using sproutfall::clipweave::GeometricTransform;
using sproutfall::clipweave::LogicClipManager;
using sproutfall::clipweave::Marker;
using sproutfall::clipweave::TimelineMap;

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(SPROUTFALL_TEST_DATA) + "/clipweave/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kWalker = "Test\\texture\\Walker";

// Every call reads the file again and builds a manager with timelines of its own, so the tests
// cannot disturb one another.
LogicClipManager fixtureManager() {
    LogicClipManager m;
    m.addTimelines(EmbedAsset::readTimelineMap(fixture("timelines.txt")));
    return m;
}

TEST(Marker, ReadsPositionAndUnsignedHorizontalScale) {
    struct Case {
        GeometricTransform t;
        double x, y, scaleX;
    };
    // The horizontal scale is the length of the matrix's x axis, so it is never negative. The
    // second case gives 2 although the axis points left, and the turned third case gives the root
    // of 0.36 + 0.64, which is 1.
    const Case cases[] = {{GeometricTransform::identity(), 0, 0, 1},
                          {GeometricTransform(-2, 0, 0, -2, 5, -7), 5, -7, 2},
                          {GeometricTransform(0.6, 0.8, -0.8, 0.6, 1, 2), 1, 2, 1}};
    for (const auto& c : cases) {
        Marker m(c.t);
        EXPECT_DOUBLE_EQ(m.x(), c.x);
        EXPECT_DOUBLE_EQ(m.y(), c.y);
        EXPECT_DOUBLE_EQ(m.scaleX(), c.scaleX);
    }
}

TEST(LogicClip, ReadsTheMarkerOfTheCurrentFrame) {
    // The manager is a temporary that is gone after this line; the clip goes on working because it
    // shares ownership of its timeline.
    auto clip = fixtureManager().getLogicClip(kWalker);
    EXPECT_EQ(Marker(clip->getCurrentMarker("marker_body")).y(), -30);
    // Play starts at frame 1, so two steps lead to frame 3, whose marker stands at (2, -32).
    clip->playhead.advanceFrame();
    clip->playhead.advanceFrame();
    Marker m(clip->getCurrentMarker("marker_body"));
    EXPECT_EQ(m.x(), 2);
    EXPECT_EQ(m.y(), -32);
    clip->playhead.gotoSection("hit");
    EXPECT_DOUBLE_EQ(Marker(clip->getCurrentMarker("marker_body")).scaleX(), 0.6);
}

TEST(LogicClip, AMissingLayerOrFrameIsAnError) {
    auto clip = fixtureManager().getLogicClip(kWalker);
    try {
        clip->getCurrentMarker("marker_bomb");
        FAIL();
    } catch (const std::runtime_error& e) {
        // The message is compared in full, so changing its wording breaks this test.
        EXPECT_STREQ(e.what(), "存在しないレイヤー");
    }
    // The layer has six frames. The jump itself checks no range, so frame 7 is accepted here and
    // the error comes only when the marker is read. Frame 0 fails likewise, as frames count from
    // 1.
    clip->playhead.gotoFrame(7);
    EXPECT_THROW(clip->getCurrentMarker("marker_body"), std::runtime_error);
    clip->playhead.gotoFrame(0);
    EXPECT_THROW(clip->getCurrentMarker("marker_body"), std::runtime_error);
}

TEST(LogicClip, ClipsOfOneKeyPlayApartAndShareTheirTimeline) {
    LogicClipManager m = fixtureManager();
    auto a = m.getLogicClip(kWalker);
    auto b = m.getLogicClip(kWalker);
    a->playhead.advanceFrame();
    a->playhead.advanceFrame();
    EXPECT_EQ(a->playhead.currentFrame, 3);
    EXPECT_EQ(b->playhead.currentFrame, 1);
    EXPECT_TRUE(b->playhead.isPlaying);
    // Equal addresses show that the clips hold the very same markers and sections; only the
    // playhead's position and playing state belong to each clip. Changing shared data through one
    // clip would change it for the others.
    EXPECT_EQ(a->markers.get(), b->markers.get());
    EXPECT_EQ(a->playhead.sections.get(), b->playhead.sections.get());
    // Clip a is at frame 3, which is entry 2 of the layer, and the marker comes back by reference,
    // not as a copy.
    EXPECT_EQ(&a->getCurrentMarker("marker_body"), m.timelines.at(kWalker)->markers.at("marker_body")[2].get());
    // The hand-written Goto leads from "hit" back into "walk".
    a->playhead.gotoSection("hit");
    a->playhead.advanceFrame();
    // The first step went to the last frame of "hit"; this one obeys the Goto there and lands on
    // frame 1, where "walk" begins.
    a->playhead.advanceFrame();
    EXPECT_EQ(a->playhead.currentFrame, 1);
}

TEST(LogicClipManager, RefusesAKeyItHoldsAndKeepsItsTimelines) {
    LogicClipManager m = fixtureManager();
    // The copy holds the same timeline pointers, so the comparison below also notices a timeline
    // that was replaced by an equal one.
    TimelineMap before = m.timelines;
    try {
        m.addTimelines(EmbedAsset::readTimelineMap(fixture("timelines.txt")));
        FAIL();
    } catch (const std::runtime_error& e) {
        // Keys are tried in map order, and "Flash" sorts before "Walker", so it is the one
        // reported.
        EXPECT_STREQ(e.what(), "重複するキー : Test\\texture\\Flash");
    }
    EXPECT_EQ(m.timelines, before);
    EXPECT_THROW(m.getLogicClip("Test\\texture\\Nothing"), std::runtime_error);
}

TEST(LogicClipManager, HoldsBothEmbeddedSetsAndRefusesASetTwice) {
    LogicClipManager m;
    m.addEmbedAsset(Assets::Level0);
    size_t level0 = m.timelines.size();
    m.addEmbedAsset(Assets::Level1);
    // The sizes add up only if the two sets have no key in common.
    EXPECT_EQ(m.timelines.size(), level0 + EmbedAsset::getTimeline(Assets::Level1).size());
    EXPECT_TRUE(m.timelines.count("Player\\texture\\Player"));
    EXPECT_TRUE(m.timelines.count("BossGauge\\texture\\BossGauge"));

    LogicClipManager twice;
    twice.addEmbedAsset(Assets::Level0);
    // The set is read anew to find its first key, which is the first to clash when the whole set
    // is added again.
    TimelineMap level0Map = EmbedAsset::getTimeline(Assets::Level0);
    try {
        twice.addEmbedAsset(Assets::Level0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "重複するキー : " + level0Map.begin()->first);
    }
}

}  // namespace
