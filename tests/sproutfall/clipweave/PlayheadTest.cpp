// The playhead: end rules compiled to control codes, one step of play, jumps to sections.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sproutfall/clipweave/ControlCode.h"
#include "sproutfall/clipweave/Playhead.h"

namespace {

using sproutfall::clipweave::ControlCode;
using sproutfall::clipweave::Playhead;
using sproutfall::clipweave::Section;
using sproutfall::clipweave::SectionKind;
using sproutfall::clipweave::util::SectionList;
using sproutfall::clipweave::util::SectionTools;

// Both begin and end belong to the section, and frames count from 1.
std::shared_ptr<Section> sec(const std::string& name, lattix::util::EnumValue kind, int begin, int end) {
    return std::make_shared<Section>(name, kind, begin, end);
}

// The frames the playhead shows from the start, one entry per step (the first is before any).
std::vector<int> run(Playhead& p, int steps) {
    // The starting frame is recorded before any step, so the result has steps + 1 entries.
    std::vector<int> frames{p.currentFrame};
    for (int i = 0; i < steps; ++i) {
        p.advanceFrame();
        frames.push_back(p.currentFrame);
    }
    return frames;
}

// One row of the table below. Its frames list must be one longer than steps, and playingAfter is
// the state once all the steps are done.
struct PlayCase {
    const char* what;
    SectionList sections;
    int steps;
    std::vector<int> frames;
    bool playingAfter;
};

TEST(Playhead, PlaysByTheSectionsEndRules) {
    // A step first looks for a code on the current frame: a jump sets the frame, a stop ends play
    // without moving, and with no code the frame goes up by one. Loop, Once and Goto put their
    // code on the section's last frame, Stop on each of its frames, Pass nowhere. In the Pass then
    // Loop case, frame 5 has no code and runs on into 6, while frame 9 jumps back to 6. Where two
    // sections end on one frame, the later one in the list overwrites the code.
    const std::vector<PlayCase> cases = {
        {"Loop over 1 to 4", {sec("a", SectionKind::loop(), 1, 4)}, 6, {1, 2, 3, 4, 1, 2, 3}, true},
        {"Once over 1 to 30 reaches 30 after 29 steps and stops at the 30th",
         {sec("a", SectionKind::once(), 1, 30)},
         31,
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 30, 30},
         false},
        {"Pass then Loop: 1 to 9, then 6 to 9 again",
         {sec("A", SectionKind::pass(), 1, 5), sec("B", SectionKind::loop(), 6, 9)},
         13,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 6, 7, 8, 9, 6},
         true},
        {"a single Pass section plays again from frame 1",
         {sec("A", SectionKind::pass(), 1, 5)},
         6,
         {1, 2, 3, 4, 5, 1, 2},
         true},
        {"a Goto naming itself loops", {sec("A", SectionKind::goTo("A"), 1, 3)}, 4, {1, 2, 3, 1, 2}, true},
        {"a Goto to another section",
         {sec("A", SectionKind::goTo("B"), 1, 2), sec("B", SectionKind::loop(), 3, 4)},
         5,
         {1, 2, 3, 4, 3, 4},
         true},
        {"the later section wins a shared frame: Loop then Once stops",
         {sec("L", SectionKind::loop(), 1, 3), sec("O", SectionKind::once(), 2, 3)},
         4,
         {1, 2, 3, 3, 3},
         false},
        {"the later section wins a shared frame: Once then Loop loops",
         {sec("O", SectionKind::once(), 2, 3), sec("L", SectionKind::loop(), 1, 3)},
         4,
         {1, 2, 3, 1, 2},
         true},
        {"a Stop section over 1 to 2 stops the first step at frame 1",
         {sec("S", SectionKind::stop(), 1, 2)},
         2,
         {1, 1, 1},
         false},
        {"play stops on the first frame of a Stop section it reaches",
         {sec("A", SectionKind::pass(), 1, 2), sec("S", SectionKind::stop(), 3, 5)},
         4,
         {1, 2, 3, 3, 3},
         false},
    };
    for (const auto& c : cases) {
        Playhead p(c.sections);
        // The steps have to run before isPlaying is checked, as they are what may stop the
        // playhead.
        EXPECT_EQ(run(p, c.steps), c.frames) << c.what;
        EXPECT_EQ(p.isPlaying, c.playingAfter) << c.what;
    }
}

TEST(Playhead, StartsAtFrameOnePlayingWithTheLargestEndAsItsLength) {
    // The sections are out of order on purpose: play still starts at frame 1 and not at the first
    // section's 3, and the length is the largest end, 7, not the last one's 2.
    Playhead p(SectionList{sec("A", SectionKind::loop(), 3, 7), sec("B", SectionKind::once(), 1, 2)});
    EXPECT_EQ(p.currentFrame, 1);
    EXPECT_TRUE(p.isPlaying);
    EXPECT_EQ(p.totalFrames, 7);
}

TEST(Playhead, CompilesOneCodePerRuleWithGotoOneAtAnOpenLastFrame) {
    SectionList list{sec("A", SectionKind::loop(), 1, 4), sec("B", SectionKind::stop(), 5, 6),
                     sec("C", SectionKind::pass(), 7, 9)};
    // The second argument is the total number of frames. Loop gives one code at 4, Stop one each
    // at 5 and 6, and Pass none. Frame 9 is then the last frame and still without a code, so it
    // gets a jump to 1, which makes four.
    auto codes = SectionTools::toControlCodes(list, 9);
    ASSERT_EQ(codes.size(), 4u);
    EXPECT_EQ(codes.at(4), ControlCode::goTo(1));
    EXPECT_EQ(codes.at(5), ControlCode::stop());
    EXPECT_EQ(codes.at(6), ControlCode::stop());
    EXPECT_EQ(codes.at(9), ControlCode::goTo(1));
}

TEST(Playhead, GotoSectionJumpsWithItsOffsetAndPlaysEvenWhenStopped) {
    Playhead p(SectionList{sec("A", SectionKind::loop(), 1, 5), sec("B", SectionKind::loop(), 6, 12)});
    p.stop();
    // The offset counts from the section's first frame: 6 + 3 = 9.
    p.gotoSection("B", 3);
    EXPECT_EQ(p.currentFrame, 9);
    EXPECT_TRUE(p.isPlaying);
    p.gotoSection("A");
    EXPECT_EQ(p.currentFrame, 1);
}

TEST(Playhead, PlayAndStopLeaveTheFrameAndGotoFramePlays) {
    Playhead p(SectionList{sec("A", SectionKind::loop(), 1, 9)});
    p.advanceFrame();
    p.stop();
    // A step while stopped changes nothing, so the frame stays at 2 and play goes on from there.
    p.advanceFrame();
    EXPECT_EQ(p.currentFrame, 2);
    p.play();
    p.advanceFrame();
    EXPECT_EQ(p.currentFrame, 3);
    p.stop();
    p.gotoFrame(7);
    EXPECT_TRUE(p.isPlaying);
    EXPECT_EQ(p.currentFrame, 7);
}

TEST(Playhead, AGotoToASharedNameFailsWhileTheSameNamesAloneFindTheFirst) {
    SectionList twoB{sec("B", SectionKind::loop(), 1, 3), sec("B", SectionKind::loop(), 4, 6)};
    Playhead p(twoB);
    // No Goto names "B", so the double name is accepted when the playhead is made, and a jump by
    // name takes the first match.
    p.gotoSection("B");
    EXPECT_EQ(p.currentFrame, 1);

    SectionList withGoto = twoB;
    withGoto.push_back(sec("C", SectionKind::goTo("B"), 7, 8));
    try {
        // Goto targets are looked up while the end rules are compiled, so the constructor itself
        // throws.
        Playhead bad(withGoto);
        FAIL() << "a Goto to two sections was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "遷移先のセクション B が複数見つかりました。");
    }
}

TEST(Playhead, NamesItMissesFailWithTheirMessages) {
    try {
        // A missing Goto target also fails at construction, before any frame is played.
        Playhead p(SectionList{sec("A", SectionKind::goTo("Z"), 1, 2)});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "遷移先のセクション Z が見つかりません。");
    }
    Playhead p(SectionList{sec("A", SectionKind::loop(), 1, 2)});
    try {
        // A name given to gotoSection is looked up only at the call, so the playhead above is made
        // without error.
        p.gotoSection("walk");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "セクション walk が見つかりません。");
    }
}

TEST(Playhead, BrokenSectionsFailWhenThePlayheadIsMade) {
    // The four faults in turn: a begin below frame 1, an end before its begin, a section without a
    // kind, and a null section.
    EXPECT_THROW(Playhead(SectionList{sec("A", SectionKind::loop(), 0, 3)}), std::runtime_error);
    EXPECT_THROW(Playhead(SectionList{sec("A", SectionKind::stop(), 5, 2)}), std::runtime_error);
    EXPECT_THROW(Playhead(SectionList{std::make_shared<Section>("A", std::nullopt, 1, 2)}), std::runtime_error);
    EXPECT_THROW(Playhead(SectionList{nullptr}), std::runtime_error);
}

TEST(Playhead, WithoutSectionsItStaysOnFrameOne) {
    Playhead p(SectionList{});
    EXPECT_EQ(p.totalFrames, 0);
    // With no sections there is no last frame to carry a code and nothing to advance through, so a
    // step neither moves nor stops the playhead.
    EXPECT_EQ(run(p, 3), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(p.isPlaying);
}

}  // namespace
