// Wrapped menu buttons: the disabled looks of two- and three-frame clips, clicks swallowed
// before any screen listener hears them, the pressed look, and listeners registered once.
#include <gtest/gtest.h>

#include "fakes/FakeRuntime.h"
#include "platform/classic/ClipLibrary.h"
#include "platform/classic/MouseEvent.h"
#include "sproutfall/ui/ButtonClipWrapper.h"
#include "sproutfall/util/PlatformContext.h"

namespace {

using platform::classic::MouseEvent;
using sproutfall::ui::ButtonClipWrapper;

// Drives wrapped menu buttons with pointer events on a fake runtime's stage and checks the clip's
// frame, its colour multipliers and the clicks that get through. SetUp builds a screen holding one
// button of each length and counts the clicks that reach the screen itself. Most tests fetch their
// clip through button(), which adds a counting click listener before the ButtonClipWrapper exists,
// so a disabled wrapper has to silence a listener that was there first. The platform context
// points at the fixture's own runtime from SetUp to TearDown.
struct Wrapper : ::testing::Test {
    fakes::FakeRuntime runtime;
    platform::classic::ClipLibrary clips;
    platform::classic::MovieClipPtr screen;
    int screenClicks = 0, parentClicks = 0;

    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        // The face is 160 by 60, so "two" covers x 40 to 200 and y 100 to 160, and "three" the
        // same width from y 300 to 360. The taps at (100, 120) and (100, 320) rely on these
        // places.
        clips.addJson(R"({"format": "sproutfall-clips", "version": 1, "clips": [
            {"class": "Face", "children": [{"kind": "text", "name": "labelText", "text": "START", "width": 160, "height": 60}]},
            {"class": "TwoFrames", "frames": 2, "children": [{"kind": "clip", "name": "face", "class": "Face"}]},
            {"class": "ThreeFrames", "frames": 3, "children": [{"kind": "clip", "name": "face", "class": "Face"}]},
            {"class": "OneFrame", "children": [{"kind": "clip", "name": "face", "class": "Face"}]},
            {"class": "Screen", "children": [
              {"kind": "button", "name": "two", "class": "TwoFrames", "x": 40, "y": 100},
              {"kind": "button", "name": "three", "class": "ThreeFrames", "x": 40, "y": 300},
              {"kind": "button", "name": "one", "class": "OneFrame", "x": 40, "y": 500}]}]})",
                      "menu.json");
        screen = clips.create("Screen");
        runtime.classicStage().addChild(screen);
        // A click on a button arrives here by bubbling, so this count shows whether the event went
        // on past the button.
        screen->addEventListener(MouseEvent::CLICK, [this](platform::runtime::Event&) { ++parentClicks; });
    }
    // The context holds a pointer to a member of this fixture, so it is cleared before that member
    // is destroyed.
    void TearDown() override { sproutfall::util::PlatformContext::install(nullptr); }
    platform::classic::MovieClipPtr button(const std::string& name) {
        auto& clip = screen->child<platform::classic::MovieClip>(name);
        clip.addEventListener(MouseEvent::CLICK, [this](platform::runtime::Event&) { ++screenClicks; });
        return std::static_pointer_cast<platform::classic::MovieClip>(clip.shared_from_this());
    }
    void tapAt(double x, double y) {
        runtime.classicStage().pointerDown(x, y);
        runtime.classicStage().pointerUp(x, y);
    }
};

TEST_F(Wrapper, ADisabledTwoFrameButtonIsDarkAndSwallowsItsClicks) {
    auto clip = button("two");
    ButtonClipWrapper wrapper(clip, false);
    // An enabled button also shows frame 2 while pressed, so with two frames the halved colours
    // are what sets the disabled look apart.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->redMultiplier(), 0.5);
    EXPECT_EQ(clip->blueMultiplier(), 0.5);
    // Press and release are sent apart, because either one could wrongly move the frame: the press
    // to the pressed look, the release back to frame 1.
    runtime.classicStage().pointerDown(100, 120);
    EXPECT_EQ(clip->currentFrame(), 2);
    runtime.classicStage().pointerUp(100, 120);
    EXPECT_EQ(clip->currentFrame(), 2) << "a release changes nothing while disabled";
    EXPECT_EQ(screenClicks, 0);
    EXPECT_EQ(parentClicks, 0) << "not even the clips that hold it hear it";

    wrapper.setEnabled(true);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->greenMultiplier(), 1);
    tapAt(100, 120);
    EXPECT_EQ(screenClicks, 1);
    EXPECT_EQ(parentClicks, 1);
}

TEST_F(Wrapper, ADisabledThreeFrameButtonShowsItsThirdFrameInItsOwnColours) {
    auto clip = button("three");
    ButtonClipWrapper wrapper(clip);
    wrapper.setEnabled(false);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->redMultiplier(), 1);
    tapAt(100, 320);
    EXPECT_EQ(screenClicks, 0);
    wrapper.setEnabled(true);
    EXPECT_EQ(clip->currentFrame(), 1);

    // Another length keeps its frame and colour.
    auto one = button("one");
    ButtonClipWrapper plain(one, false);
    EXPECT_EQ(one->currentFrame(), 1);
    EXPECT_EQ(one->redMultiplier(), 1);
}

TEST_F(Wrapper, PressedLooksPressedUntilAReleaseAnywhere) {
    auto clip = button("two");
    ButtonClipWrapper wrapper(clip);
    runtime.classicStage().pointerDown(100, 120);
    EXPECT_EQ(clip->currentFrame(), 2);
    // The pointer leaves the button first, so the release lands on none of the three. The clip
    // returns to frame 1 because the wrapper listens for the release on the stage, and no click is
    // made.
    runtime.classicStage().pointerMove(400, 700);
    runtime.classicStage().pointerUp(400, 700);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(screenClicks, 0);
}

TEST_F(Wrapper, ListenersAreRegisteredOnceAndAllGoOnDispose) {
    // The clip is taken without button(), whose own click listener would make the CLICK check
    // after dispose fail.
    auto clip = screen->child<platform::classic::MovieClip>("two").shared_from_this();
    auto two = std::static_pointer_cast<platform::classic::MovieClip>(clip);
    {
        ButtonClipWrapper wrapper(two);
        // Switching back and forth must not pile up listeners; one left over after dispose would
        // show in the checks below.
        for (bool flag : {false, true, false, true}) wrapper.setEnabled(flag);
        wrapper.dispose();
        EXPECT_EQ(wrapper.buttonClip(), nullptr);
        EXPECT_FALSE(two->hasEventListener(MouseEvent::CLICK));
        EXPECT_FALSE(two->hasEventListener(MouseEvent::MOUSE_DOWN));
        EXPECT_FALSE(runtime.classicStage().hasEventListener(MouseEvent::MOUSE_UP));
        // Disposing again, when buttonClip() is already null, has to be accepted.
        wrapper.dispose();
    }
    ButtonClipWrapper left(two, false);  // goes with its scope
}

}  // namespace
