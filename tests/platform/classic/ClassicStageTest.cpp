// The classic stage: mouse events on the clip under the pointer, click only when pressed and
// released on the same clip, leaving a button, the frame event, focus and typing.
#include <gtest/gtest.h>

#include "platform/classic/ClassicStage.h"
#include "platform/classic/ClipLibrary.h"
#include "platform/classic/MouseEvent.h"
#include "platform/runtime/Event.h"

using namespace platform;
using classic::MouseEvent;

namespace {

// The button's label covers x 100 to 200 and y 100 to 140, and the input field x 100 to 300 and y
// 300 to 330. The points pressed in the tests are chosen against these areas. Face has two frames
// so that the frame test can see the button advance.
struct StageFixture : ::testing::Test {
    std::shared_ptr<classic::ClassicStage> stage = classic::ClassicStage::create(480, 800);
    classic::ClipLibrary lib;
    std::vector<std::string> heard;
    classic::MovieClipPtr screen;

    void SetUp() override {
        lib.addJson(R"({"format": "sproutfall-clips", "version": 1, "clips": [
            {"class": "Face", "frames": 2, "children": [{"kind": "text", "name": "labelText", "text": "OK",
                                                          "width": 100, "height": 40}]},
            {"class": "Screen", "children": [
              {"kind": "button", "name": "okButton", "class": "Face", "x": 100, "y": 100},
              {"kind": "text", "name": "idInputText", "input": true, "x": 100, "y": 300, "width": 200, "height": 30}]}]})",
                    "screen.json");
        screen = lib.create("Screen");
        stage->addChild(screen);
    }
    // Records "name:type" for each mouse event in one shared list, so the order between different
    // objects can be checked as well as the order on one.
    void listen(gpu::DisplayObject& o, const std::string& name) {
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::ROLL_OVER,
                                 MouseEvent::ROLL_OUT})
            o.addEventListener(type, [this, name](runtime::Event& e) { heard.push_back(name + ":" + e.type); });
    }
};

}  // namespace

TEST_F(StageFixture, PressAndReleaseOnAButtonClickItAndBubbleToTheStage) {
    auto& ok = screen->child<classic::MovieClip>("okButton");
    listen(ok, "ok");
    listen(*stage, "stage");
    stage->pointerDown(150, 120);  // on the button's label: the button is hit as a whole
    stage->pointerUp(150, 120);
    // The press itself rolls over the button, as no move came before it. Press, release and click
    // reach the button first and then the stage, while the roll over is heard by the button alone.
    // The click comes after the release.
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:rollOver", "ok:mouseDown", "stage:mouseDown", "ok:mouseUp",
                                               "stage:mouseUp", "ok:click", "stage:click"}));
    EXPECT_TRUE(stage->wantsHandCursor());
}

TEST_F(StageFixture, ReleasingElsewhereIsNoClickAndLeavingTheButtonIsHeard) {
    auto& ok = screen->child<classic::MovieClip>("okButton");
    listen(ok, "ok");
    stage->pointerDown(150, 120);
    stage->pointerMove(400, 700);
    stage->pointerUp(400, 700);
    // The roll out comes from the move. The release lands at (400, 700), off the button, so the
    // button hears neither a mouse up nor a click.
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:rollOver", "ok:mouseDown", "ok:rollOut"}));
    EXPECT_FALSE(stage->wantsHandCursor());
    // A click listener of higher priority can stop the others.
    heard.clear();
    ok.addEventListener(
        MouseEvent::CLICK,
        [this](runtime::Event& e) {
            heard.push_back("first");
            e.stopImmediatePropagation();
        },
        1);
    stage->pointerDown(150, 120);
    stage->pointerUp(150, 120);
    // This listener was added after the one from listen, so only its priority of 1 puts it first.
    // Had the other still run, the last entry would be "ok:click".
    EXPECT_EQ(heard.back(), "first");
}

TEST_F(StageFixture, EnterFrameMovesPlayingClipsThenReachesEveryListenerRootFirst) {
    auto& ok = screen->child<classic::MovieClip>("okButton");
    std::vector<std::string> order;
    ok.addEventListener(classic::ClassicStage::ENTER_FRAME,
                        [&](runtime::Event&) { order.push_back("ok at " + std::to_string(ok.currentFrame())); });
    stage->addEventListener(classic::ClassicStage::ENTER_FRAME, [&](runtime::Event&) { order.push_back("stage"); });
    ok.play();
    stage->enterFrame();
    // The button already stands on frame 2 when its listener runs, so clips advance before the
    // event is sent. The stage is heard first although its listener was added last.
    EXPECT_EQ(order, (std::vector<std::string>{"stage", "ok at 2"}));
}

TEST_F(StageFixture, PressingAnInputFieldFocusesItAndTypingGoesThere) {
    auto& field = screen->child<gpu::TextField>("idInputText");
    std::vector<bool> switched;
    std::vector<std::string> events;
    stage->setTextInputSwitch([&](bool on) { switched.push_back(on); });
    for (const char* type :
         {classic::ClassicStage::FOCUS_IN, classic::ClassicStage::FOCUS_OUT, classic::ClassicStage::CHANGE})
        field.addEventListener(type, [&](runtime::Event& e) { events.push_back(e.type); });
    stage->textInput("lost");  // nothing has the focus yet
    stage->pointerDown(150, 310);
    stage->pointerUp(150, 310);
    EXPECT_EQ(stage->focus(), &field);
    // Three characters in one call count as one change. The backspace makes the second, which is
    // why the list below has exactly two.
    stage->textInput("abc");
    stage->backspace();
    EXPECT_EQ(field.text(), "ab");
    stage->pointerDown(10, 10);  // elsewhere: the field loses the focus
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "change", "change", "focusOut"}));
    // The switch goes on when the field gains the focus and off when it loses it. The text sent
    // without a focus and the release over the field do not touch it.
    EXPECT_EQ(switched, (std::vector<bool>{true, false}));
}
