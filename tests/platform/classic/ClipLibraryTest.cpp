// Clips of the classic layer from their file: children by name path, frames, labels, timeline
// placement and playback, and the faults a clip file can have.
#include <gtest/gtest.h>

#include <map>

#include "platform/classic/Bitmap.h"
#include "platform/classic/ClipLibrary.h"

using namespace platform;
using classic::MovieClip;

namespace {

// Supplies plain one-colour pictures in place of real artwork. Null is the answer for a name it
// does not know.
class Pictures : public classic::PictureSource {
public:
    std::shared_ptr<const image::BitmapData> picture(const std::string& name) const override {
        if (name == "panel") return std::make_shared<image::BitmapData>(400, 300, true, 0xFF303030);
        if (name == "buttonFace") return std::make_shared<image::BitmapData>(100, 40, true, 0xFFE0A000);
        return nullptr;
    }
};

classic::ClipLibrary library() {
    classic::ClipLibrary lib(std::make_shared<Pictures>());
    // The data directory must be defined as a string literal, since it is joined to the path by
    // placing the two side by side.
    lib.addFile(SPROUTFALL_TEST_DATA "/clips/DialogTest.json");
    return lib;
}

// The text goes into the array as it is, so a caller can pass several clips separated by commas,
// as the case of a class defined twice does.
std::string wrap(const std::string& clips) {
    return R"({"format": "sproutfall-clips", "version": 1, "clips": [)" + clips + "]}";
}

}  // namespace

TEST(ClipLibrary, MakesClipsByClassWithChildrenFoundByNamePath) {
    auto lib = library();
    auto dialog = lib.create("TestDialog");
    EXPECT_EQ(dialog->className(), "TestDialog");
    EXPECT_EQ(dialog->totalFrames(), 10);
    EXPECT_EQ(dialog->child<gpu::TextField>("titleText").text(), "エラー");
    auto& label = dialog->child<gpu::TextField>("confirmButton.buttonSprite.labelText");
    EXPECT_EQ(label.text(), "OK");
    auto& button = dialog->child<MovieClip>("confirmButton");
    EXPECT_TRUE(button.buttonMode());
    EXPECT_EQ(button.totalFrames(), 3);
    EXPECT_TRUE(dialog->child<gpu::TextField>("mainClip.passwordInputText").displayAsPassword());
    // Looking up a path that leads nowhere gives null, while asking for a child as the wrong type
    // throws. A caller of findByPath therefore has to check the result.
    EXPECT_EQ(dialog->findByPath("mainClip.nothing"), nullptr);
    EXPECT_THROW(dialog->child<MovieClip>("titleText"), std::runtime_error);
    // Each clip is its own: changing one leaves the next one as authored.
    label.setText("キャンセル");
    EXPECT_EQ(lib.create("TestDialog")->child<gpu::TextField>("confirmButton.buttonSprite.labelText").text(), "OK");
    EXPECT_THROW(lib.create("Missing"), std::runtime_error);
}

TEST(ClipLibrary, TimelineKeysPlaceChildrenFrameByFrameAndPlaybackOnceStopsAtTheEnd) {
    auto lib = library();
    auto dialog = lib.create("TestDialog");
    auto& button = dialog->child<MovieClip>("confirmButton");
    auto& main = dialog->child<MovieClip>("mainClip");
    EXPECT_TRUE(dialog->isPlaying());
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(main.y(), 28);

    std::map<int, std::pair<double, double>> seen;  // frame: main clip's x and alpha
    // The dialog starts on frame 1 of 10, so nine steps reach the end and the other three must
    // leave it there. Those three only write the entry for frame 10 again.
    for (int i = 0; i < 12; ++i) {
        dialog->advanceTimeline();
        seen[dialog->currentFrame()] = {main.x(), main.alpha()};
    }
    EXPECT_EQ(dialog->currentFrame(), 10);
    EXPECT_FALSE(dialog->isPlaying());
    EXPECT_EQ(seen[2], std::make_pair(0.0, 1.0));
    EXPECT_EQ(seen[3], std::make_pair(5.0, 0.5));
    EXPECT_EQ(seen[4], std::make_pair(5.0, 0.5));  // a key holds until the next one
    EXPECT_EQ(seen[5], std::make_pair(5.0, 1.0));
    EXPECT_TRUE(button.visible());
    EXPECT_EQ(main.y(), 28);  // never keyed

    dialog->gotoAndStop("open");
    EXPECT_EQ(dialog->currentFrame(), 1);
    // Going back must work out the children from the keys of the target frame: the button, visible
    // at the end, is hidden again on frame 1.
    EXPECT_FALSE(button.visible());
    EXPECT_EQ(dialog->currentLabel(), "open");
    dialog->gotoAndStop(8);
    EXPECT_EQ(dialog->currentLabel(), "shown");
    // A frame past the last and an unknown label raise different exception types, and neither is a
    // runtime_error.
    EXPECT_THROW(dialog->gotoAndStop(11), std::out_of_range);
    EXPECT_THROW(dialog->gotoAndStop("closed"), std::invalid_argument);

    // A clip made to stop stands still until played; played, a looping one would go round.
    button.gotoAndStop(2);
    button.advanceTimeline();
    EXPECT_EQ(button.currentFrame(), 2);
    // The button has three frames, so two steps from frame 2 go to 3 and then round to 1, unlike
    // the dialog, which stops at its end.
    button.play();
    button.advanceTimeline();
    button.advanceTimeline();
    EXPECT_EQ(button.currentFrame(), 1);
}

TEST(ClipLibrary, FaultyFilesAreRefusedWithWhereTheFaultIs) {
    // Pairs a faulty file with a part of the message it must bring. A clip without "frames" has
    // one, so the labels on frame 1 are valid there and only their shared name is at fault.
    struct Case {
        std::string json;
        const char* says;
    } cases[] = {
        {"{", "not JSON"},
        {R"({"format": "other", "version": 1, "clips": []})", "format must be"},
        {R"({"format": "sproutfall-clips", "version": 2, "clips": []})", "version must be from 1 to 1"},
        {wrap(R"({"frames": 2})"), "clips[0]: needs \"class\""},
        {wrap(R"({"class": "A", "frame": 2})"), "unknown key \"frame\""},
        {wrap(R"({"class": "A", "frames": 0})"), "frames must be from 1"},
        {wrap(R"({"class": "A", "frames": 2, "labels": [{"name": "x", "frame": 3}]})"), "labels[0]: frame must be"},
        {wrap(R"({"class": "A", "labels": [{"name": "x", "frame": 1}, {"name": "x", "frame": 1}]})"), "two labels"},
        {wrap(R"({"class": "A", "children": [{"kind": "shape"}]})"), "children[0]: kind must be one of"},
        {wrap(R"({"class": "A", "children": [{"kind": "clip"}]})"), "needs \"class\""},
        {wrap(R"({"class": "A", "children": [{"kind": "text", "name": "t"}, {"kind": "text", "name": "t"}]})"),
         "two children named \"t\""},
        {wrap(R"({"class": "A", "frames": 4, "children": [{"kind": "text", "keys": [{"frame": 3}, {"frame": 2}]}]})"),
         "key frames must ascend"},
        {wrap(R"({"class": "A", "children": [{"kind": "text", "color": "red"}]})"), "color must be"},
        {wrap(R"({"class": "A"}, {"class": "A"})"), "defined twice"},
    };
    for (const auto& c : cases) {
        classic::ClipLibrary lib;
        try {
            lib.addJson(c.json, "bad.json");
            // This failure does not end the test, so the remaining cases still run and one pass
            // reports every file wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // Searching backwards from position 0 can only match at the start, so this checks that
            // the message opens with the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("bad.json: ", 0), 0u) << e.what();
        }
        // A refused file must leave nothing behind. When a class is defined twice, the first
        // definition is valid by itself and still must not stay in the library.
        EXPECT_TRUE(lib.classNames().empty());
    }
}

TEST(ClipLibrary, ProblemsOnlyVisibleWhenMakingAClipAreRefusedThen) {
    classic::ClipLibrary lib;
    // The file is accepted because references between clips are followed only when a clip is made.
    // That also lets Far name Pic2 before Pic2 is defined.
    lib.addJson(wrap(R"({"class": "Loop", "children": [{"kind": "clip", "class": "Loop"}]},
                        {"class": "Pic", "children": [{"kind": "picture", "picture": "nowhere"}]},
                        {"class": "Far", "children": [{"kind": "clip", "class": "Pic2", "childFrame": 4}]},
                        {"class": "Pic2", "frames": 2})"),
                "late.json");
    // Loop contains itself, so making it has to end in an error rather than recurse without end.
    EXPECT_THROW(lib.create("Loop"), std::runtime_error);
    // This library was given no picture source, so the named picture cannot be found.
    EXPECT_THROW(lib.create("Pic"), std::runtime_error);
    // Far asks for frame 4 of a child that has two frames. This is the same exception type that
    // gotoAndStop throws for a frame out of range.
    EXPECT_THROW(lib.create("Far"), std::out_of_range);
}
