// The result overlays over the real asset set: the timeline each plays once, the frames at which
// its numbers and buttons appear and where they stand, the count-up of the total with its ticks,
// the whole overlay hidden for a screenshot, the buttons' callbacks, and nothing left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "fakes/FakeRuntime.h"
#include "fakes/ServiceHost.h"
#include "platform/gpu/Sprite.h"
#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/scene/battle/EndlessGameResultClipweaveView.h"
#include "sproutfall/scene/battle/GameResultLoseClipweaveView.h"
#include "sproutfall/scene/battle/GameResultWinClipweaveView.h"
#include "sproutfall/scene/battle/TutorialEndClipweaveView.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"
#include "sproutfall/util/TextUtil.h"

using namespace sproutfall::scene::battle;
using sproutfall::clipweave::display::ExtendedGpuOperator;
using sproutfall::util::SeKind;
using ::testing::ElementsAre;

namespace {

// Each test builds an overlay on the shared `layer`, starts it through `show()` and then steps it
// by hand with `draw()`, so frame numbers and counting steps depend on nothing but the number of
// draws. Sounds are read back from the fake runtime's recording. `SetUp` has to publish the
// builder and the sound manager before the first `show()`, because overlays are started on that
// same host.
class GameResultOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        builder->addEmbedAsset(sproutfall::Assets::Level1);
        builder->initialize();
        host.publish<ExtendedGpuOperator>(builder);
        host.publish<sproutfall::util::SoundManager>(sounds);
    }
    // The installed pointer refers to a member of the fixture, so it is cleared here, before the
    // destructor takes `runtime` away.
    void TearDown() override { sproutfall::util::PlatformContext::install(nullptr); }

    // Returns the overlay in its concrete type, so a test can start it and read its members in one
    // expression. It stays on `layer` until `host.stop()`, so several overlays may stand there at
    // once.
    template <typename Overlay>
    std::shared_ptr<Overlay> show(std::shared_ptr<Overlay> overlay) {
        host.start(overlay);
        return overlay;
    }
    // Counts from the start of the recording, not since the last call. A test that needs a fresh
    // count clears `plays` or compares with an earlier value.
    int ticks() {
        int n = 0;
        for (const auto& p : runtime.recordedAudio().plays)
            if (p.name == SeKind::soundOf(SeKind::of(SeKind::ResultScoreCountup))) ++n;
        return n;
    }
    // Steps the overlay to frame `last` and notes the frame at which each text (by index) and
    // each button ("share", "ok") is first seen.
    static std::map<std::string, int> reveals(GameResultClipweaveView& o, int last) {
        std::map<std::string, int> seen;
        // Keeps the first sighting alone; a part that hides and shows again later leaves no trace
        // in the map.
        auto note = [&](const std::string& name, bool visible) {
            if (visible && !seen.count(name)) seen[name] = o.currentFrame();
        };
        // An overlay starts on frame 1 and is looked at after each draw, so the earliest frame
        // that can be noted is 2. `last` must not lie beyond the overlay's final frame: the
        // playhead stops there and the loop would not end.
        while (o.currentFrame() < last) {
            o.draw();
            for (size_t i = 0; i < o.texts.size(); ++i) note(std::to_string(i), o.texts[i]->visible());
            // The tutorial overlay has no share button, so the pointer may be null.
            if (o.shareButton) note("share", o.shareButton->visible());
            note("ok", o.okButton->visible());
        }
        return seen;
    }

    // Declared first because `builder` takes its device from it while the members are initialised;
    // it is also destroyed last.
    fakes::FakeRuntime runtime;
    std::shared_ptr<ExtendedGpuOperator> builder = std::make_shared<ExtendedGpuOperator>(&runtime.rendra().device());
    std::shared_ptr<sproutfall::util::SoundManager> sounds = std::make_shared<sproutfall::util::SoundManager>();
    fakes::ServiceHost host;
    platform::gpu::SpritePtr layer = platform::gpu::Sprite::create();
};

TEST_F(GameResultOverlaysTest, EachOverlayRevealsItsNumbersAndButtonsAtItsFramesWhereTheyStand) {
    auto endless = show(std::make_shared<EndlessGameResultClipweaveView>(layer, 2340, 215, 60, nullptr, nullptr));
    auto lose = show(std::make_shared<GameResultLoseClipweaveView>(layer, 56, 8, "ヒント", nullptr, nullptr));
    auto win = show(std::make_shared<GameResultWinClipweaveView>(layer, 41, 140, 8, false, nullptr, nullptr));
    auto tutorial = show(std::make_shared<TutorialEndClipweaveView>(layer, nullptr));
    using Seen = std::map<std::string, int>;
    // The maps are compared whole, so a text that shows without being listed fails as much as one
    // that comes on the wrong frame. That is how the tutorial's single entry proves that no text
    // of its own appears.
    EXPECT_EQ(reveals(*endless, 60), (Seen{{"0", 26}, {"1", 31}, {"2", 36}, {"3", 41}, {"share", 51}, {"ok", 51}}));
    EXPECT_EQ(reveals(*lose, 60), (Seen{{"0", 30}, {"1", 35}, {"2", 40}, {"3", 45}, {"share", 50}, {"ok", 50}}));
    EXPECT_EQ(reveals(*win, 70), (Seen{{"0", 25}, {"1", 40}, {"2", 45}, {"3", 50}, {"share", 60}, {"ok", 60}}));
    EXPECT_EQ(reveals(*tutorial, 36), (Seen{{"ok", 26}}));
    EXPECT_FALSE(tutorial->shareButton);

    // The playhead holds its last frame.
    for (int i = 0; i < 5; ++i) {
        endless->draw();
        win->draw();
        tutorial->draw();
    }
    EXPECT_EQ(std::make_tuple(endless->currentFrame(), win->currentFrame(), tutorial->currentFrame()),
              std::make_tuple(60, 70, 36));

    // Texts by their right edge or their left; buttons by their corner.
    auto place = [](const platform::gpu::DisplayObject& o, bool rightEdge) {
        // Numbers aligned to the right are measured at x + width, which stays put however many
        // digits they have.
        return std::make_pair(rightEdge ? o.x() + o.width() : o.x(), o.y());
    };
    using P = std::pair<double, double>;
    EXPECT_EQ(place(*endless->texts[0], true), P(173, 367));
    EXPECT_EQ(endless->texts[0]->text(), "215");
    EXPECT_EQ(endless->texts[0]->format().color, 0xFF1252u);
    EXPECT_EQ(endless->texts[0]->format().size, 36);
    while (!endless->finished) endless->draw();
    EXPECT_EQ(place(*endless->texts[3], true), P(337, 530));
    // The total is the sum of 2340 and 60. At 13 a step it takes 185 steps after the first 0, far
    // more than the draws made so far, hence the loop up to `finished` before this check.
    EXPECT_EQ(endless->texts[3]->text(), "2400");
    EXPECT_EQ(place(*lose->texts[3], false), P(40, 600));
    EXPECT_EQ(lose->texts[3]->text(), "ヒント");
    EXPECT_EQ(place(*win->texts[0], false), P(260, 376));
    EXPECT_EQ(win->texts[0]->format().color, 0x000000u);
    EXPECT_EQ(place(*win->texts[1], false), P(267, 489));
    EXPECT_EQ(place(*win->texts[2], true), P(327, 538));
    EXPECT_EQ(place(*endless->shareButton, false), P(115, 647));
    EXPECT_EQ(place(*endless->okButton, false), P(259, 647));
    EXPECT_EQ(place(*lose->shareButton, false), P(106, 673));
    EXPECT_EQ(place(*win->okButton, false), P(270, 673));
    EXPECT_EQ(place(*tutorial->okButton, false), P(185, 608));
    EXPECT_EQ(win->texts[0]->format().font, sproutfall::util::TextUtil::ROCKNROLL_FONT);
}

TEST_F(GameResultOverlaysTest, TheTotalCountsUpBySteps13FromItsFrameWithATickEveryFourthStep) {
    // The total each tick sounded on: counting steps 0, 4, 8, ..., and the final step only when it
    // falls on such a step.
    struct Case {
        int32_t total;
        std::vector<std::string> shown;
        std::vector<std::string> tickedOn;
    };
    // A step adds 13 and is capped at the total. For 100, step 7 shows 91 and step 8 shows 100
    // instead of 104; steps 0, 4 and 8 tick, on 0, 52 and 100. For 13 the end falls on step 1, so
    // it is silent.
    for (const Case& c : {Case{13, {"0", "13"}, {"0"}}, Case{12, {"0", "12"}, {"0"}},
                          Case{52, {"0", "13", "26", "39", "52"}, {"0", "52"}},
                          Case{100, {"0", "13", "26", "39", "52", "65", "78", "91", "100"}, {"0", "52", "100"}}}) {
        SCOPED_TRACE(c.total);
        runtime.recordedAudio().plays.clear();
        // The total is the sum of the two numbers, so `c.total - 5` and 5 give the case's total.
        auto lose = show(std::make_shared<GameResultLoseClipweaveView>(layer, c.total - 5, 5, "", nullptr, nullptr));
        while (lose->currentFrame() < 39) lose->draw();
        // Frame 39 is the last one before the total appears, so the next draw is step 0.
        EXPECT_EQ(ticks(), 0);
        std::vector<std::string> shown, tickedOn;
        // Twenty draws outlast the longest case, which needs nine; the spare ones show that
        // nothing changes or ticks after the end.
        for (int i = 0; i < 20; ++i) {
            const int before = ticks();
            lose->draw();
            const std::string text = lose->texts[2]->text();
            // Repeated texts are folded, so the list holds one entry for each value shown.
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            if (ticks() > before) tickedOn.push_back(text);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(tickedOn, c.tickedOn);
        EXPECT_TRUE(lose->finished);
        host.stop(lose);
    }
}

// With nothing to count, the total is finished on the first draw, long before frame 41 reveals it.
// The 60 further draws pass that frame and must not tick again.
TEST_F(GameResultOverlaysTest, ATotalOfZeroIsSetWithItsTickOnTheFirstStepWhileStillHidden) {
    auto endless = show(std::make_shared<EndlessGameResultClipweaveView>(layer, 0, 0, 0, nullptr, nullptr));
    endless->draw();
    EXPECT_EQ(endless->currentFrame(), 2);
    EXPECT_EQ(endless->texts[3]->text(), "0");
    EXPECT_FALSE(endless->texts[3]->visible());
    EXPECT_TRUE(endless->finished);
    EXPECT_EQ(ticks(), 1);
    for (int i = 0; i < 60; ++i) endless->draw();
    EXPECT_EQ(ticks(), 1);
    EXPECT_TRUE(endless->texts[3]->visible());
}

TEST_F(GameResultOverlaysTest, ALargeTotalGoesOnCountingAfterThePlayheadStopsAndTheButtonsComeOnTime) {
    auto win = show(std::make_shared<GameResultWinClipweaveView>(layer, 41, 1300, 0, true, nullptr, nullptr));
    while (win->currentFrame() < 70) win->draw();
    EXPECT_TRUE(win->okButton->visible());
    EXPECT_EQ(win->texts[3]->text(), "260");  // 21 steps from frame 50
    // Frame 50 was step 0 and frame 70 step 20, which gives 20 * 13 = 260. Since 1300 is 100
    // steps, these 80 draws reach it exactly, while the playhead rests on 70: the count follows
    // the draws, not the frame number.
    for (int i = 0; i < 80; ++i) win->draw();
    EXPECT_EQ(win->texts[3]->text(), "1300");
    EXPECT_EQ(win->currentFrame(), 70);
}

// Both overlays get the same numbers and differ in the flag alone, so the flag is what picks the
// timeline.
TEST_F(GameResultOverlaysTest, TheClearShowsTheTargetTimeArtworkExactlyWhenTheTargetWasMet) {
    auto met = show(std::make_shared<GameResultWinClipweaveView>(layer, 41, 140, 8, true, nullptr, nullptr));
    auto missed = show(std::make_shared<GameResultWinClipweaveView>(layer, 41, 140, 8, false, nullptr, nullptr));
    EXPECT_EQ(met->timelineKey(), "GameResult\\texture\\GameResultWinNorm");
    EXPECT_EQ(missed->timelineKey(), "GameResult\\texture\\GameResultWin");
    EXPECT_EQ(show(std::make_shared<GameResultLoseClipweaveView>(layer, 1, 1, "", nullptr, nullptr))->timelineKey(),
              "GameResult\\texture\\GameResultLose");
}

TEST_F(GameResultOverlaysTest, TheWholeOverlayHidesAtOnceTheButtonsCallBackAndNothingStaysBehind) {
    std::vector<std::string> calls;
    auto lose = show(std::make_shared<GameResultLoseClipweaveView>(
        layer, 56, 8, "ヒント", [&] { calls.push_back("ok"); }, [&] { calls.push_back("share"); }));
    // The wrapper is the single child put on the layer, so hiding it hides the texts and buttons
    // together.
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), lose->wrapper);
    lose->changeVisible(false);
    EXPECT_FALSE(lose->wrapper->visible());
    lose->changeVisible(true);
    EXPECT_TRUE(lose->wrapper->visible());

    platform::runtime::Event share(platform::gpu::Button::TRIGGERED, true);
    lose->shareButton->dispatchEvent(share);
    platform::runtime::Event ok(platform::gpu::Button::TRIGGERED, true);
    lose->okButton->dispatchEvent(ok);
    EXPECT_THAT(calls, ElementsAre("share", "ok"));

    // Taken before the stop, so that the button can still be sent an event afterwards; the
    // unchanged `calls` shows that the callback is no longer reached.
    auto button = lose->okButton;
    host.stop(lose);
    EXPECT_EQ(layer->numChildren(), 0);
    platform::runtime::Event late(platform::gpu::Button::TRIGGERED, true);
    button->dispatchEvent(late);
    EXPECT_THAT(calls, ElementsAre("share", "ok"));
}

}  // namespace
