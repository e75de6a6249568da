// The battle loading scene in the whole game on the fake runtime: its centred loading picture,
// the hand-over through the record log (the view's DrawComplete on its second asynchronous
// update, the logic's FeedbackReadyComplete at once, the view's ViewReadyComplete 1 ms after as
// an asynchronous input that a replay waits for), and which battle each stage enters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/FakeView.h"
#include "fakes/ProbeScene.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "lattix/util/TypeName.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/scene/StartRoadFixture.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battleReady/BattleReady.h"
#include "sproutfall/scene/battleReady/BattleReadyClipweaveView.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall;
using lattix::util::EnumValue;
using scene::battleReady::BattleReady;
using scene::battleReady::BattleReadyClipweaveView;
using scene::battleReady::BattleReadyInput;
using scene::stageSelect::SelectStage;
using ::testing::ElementsAre;

namespace {

// The battles stand in as probes that keep the loading view.
class BattleReadyTest : public menus_test::StartRoadFixture {
protected:
    void SetUp() override {
        StartRoadFixture::SetUp();
        // The makers are static and these lambdas hold this fixture, so they must not outlive it.
        // The frame is noted at the moment the battle is made, which the replay test compares.
        BattleReady::battleScene = [this](const EnumValue& stage) {
            enteredAt = logFrame();
            return std::make_shared<fakes::ProbeScene>("battle " + stage.name(), trace);
        };
        BattleReady::tutorialScene = [this] { return std::make_shared<fakes::ProbeScene>("tutorial", trace); };
    }
    void TearDown() override {
        // Restored while the fixture still exists, so that no later test calls a lambda with a
        // dead pointer in it.
        BattleReady::restoreDefaultScenes();
        StartRoadFixture::TearDown();
    }
    // The save is in and the pictures are up; then the stage is chosen.
    void enter(SelectStage::Index stage) {
        // A failed ASSERT leaves this helper and not the test that called it, so the checks after
        // a failed enter still run.
        ASSERT_TRUE(stepUntil("[object SplashLogoScene]"));
        top->logic->changeState(std::make_shared<BattleReady>(SelectStage::of(stage)), LATTIX_POS);
        ASSERT_EQ(scene(), "[object BattleReady]");
    }
    // Reduces the log to the entries of the hand-over in their order. The word Ready catches both
    // completion inputs, and DrawComplete needs its own search.
    std::vector<std::string> handOver() {
        std::vector<std::string> out;
        for (const auto& entry : logged(200))
            if (entry.find("Ready") != std::string::npos || entry.find("DrawComplete") != std::string::npos)
                out.push_back(entry);
        return out;
    }
    int32_t logFrame() {
        auto mode = top->reproduce->mode();
        // Recording and replaying keep separate frame counters, and reading whichever is active
        // lets the two runs be compared.
        if (auto record = std::dynamic_pointer_cast<lattix::reproduce::ReproduceRecord>(mode)) return record->frame;
        return std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(mode)->frame;
    }

    // Shared with the probe scenes, which write into it when they start. An empty trace therefore
    // means that no battle was entered yet.
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    // The record log's frame when the battle was made.
    int32_t enteredAt = -1;
};

TEST_F(BattleReadyTest, TheLoadingPictureStandsCentredAndTheHandOverRunsInItsOrderBeforeTheBattle) {
    start();
    enter(SelectStage::Stage3Scene);
    auto loading = std::dynamic_pointer_cast<BattleReadyClipweaveView>(view->currentScene());
    ASSERT_TRUE(loading);
    auto picture = loading->loadingImage;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->parent(), loading->layer.get());
    // The screen is 480 by 800, and half of what the picture leaves free goes to each side: one
    // 200 wide would stand at x 140.
    EXPECT_DOUBLE_EQ(picture->x(), (480 - picture->width()) * 0.5);
    EXPECT_DOUBLE_EQ(picture->y(), (800 - picture->height()) * 0.5);

    // The first asynchronous update comes before the picture was drawn.
    runtime.frame();
    EXPECT_TRUE(handOver().empty());
    // Both entries fall into this one update, because the logic answers DrawComplete at once.
    runtime.frame();
    EXPECT_THAT(handOver(), ElementsAre("Instant(DrawComplete)", "Instant(FeedbackReadyComplete)"));
    // The ready answer waits for its timer, between frames.
    runtime.gap(0);
    EXPECT_TRUE(trace->empty());
    // The millisecond passes without another frame, and the battle has started by its end: the
    // timer's answer is handled when it arrives and does not wait for the next update.
    runtime.gap(1);
    EXPECT_THAT(handOver(),
                ElementsAre("Instant(DrawComplete)", "Instant(FeedbackReadyComplete)", "Async(ViewReadyComplete)"));
    EXPECT_THAT(*trace, ElementsAre("start battle Stage3Scene"));
}

TEST_F(BattleReadyTest, AReplayWaitsForTheRealReadyAnswerAndEntersTheBattleOnTheRecordedFrame) {
    start();
    enter(SelectStage::ExStage4Scene);
    // Stops as soon as the battle is made, and the limit of four steps turns a hand-over that
    // never completes into a failed check rather than an endless loop.
    for (int i = 0; i < 4 && trace->empty(); ++i) step();
    ASSERT_THAT(*trace, ElementsAre("start battle ExStage4Scene"));
    // Copied now because the replay below writes enteredAt again.
    const int32_t recordedAt = enteredAt;
    // The log is taken as text before its tree goes away, so the replay also passes through
    // writing and reading it.
    const std::string log = top->reproduce->getRecordLog()->write(false);
    // The first tree is disposed, let go and drained from the release pool before the second is
    // built, so nothing left of it can act during the replay.
    top->gear.disposeTop();
    top.reset();
    lattix::core::GearReleasePool::drain();
    trace->clear();

    startTree();
    // The fixture's pointer still refers to the old tree's view and has to be taken again from the
    // new one.
    view = std::dynamic_pointer_cast<clipweaveView::ClipweaveView>(top->view);
    top->globalStatus->reproduseMode = context::ReproduceMode::Replay;
    auto& types = context::reproduce::RecordLogTypes::registry();
    // The entries are read back through the registry of input types and converted to replay form.
    // The replay has to be running before the stage is entered, so that the hand-over happens
    // under it.
    top->reproduce->startReplay(lattix::reproduce::RecordLog::read(log, types)->convertReplay(), 0, LATTIX_POS);
    enter(SelectStage::ExStage4Scene);
    // Frames without time for the timer: the logged answer is not played ahead of the real one.
    for (int i = 0; i < 6; ++i) {
        runtime.gap(0);
        runtime.frame();
    }
    EXPECT_TRUE(trace->empty());
    for (int i = 0; i < 4 && trace->empty(); ++i) step();
    EXPECT_THAT(*trace, ElementsAre("start battle ExStage4Scene"));
    // The waiting frames do not count: the replay reaches the battle at the recorded frame number
    // although more real frames have gone by.
    EXPECT_EQ(enteredAt, recordedAt);
}

// The logic alone, over a view that notes what it is asked.
class BattleReadyLogicTest : public fakes::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The root view is swapped for the fake in the configuration, which has to happen before
        // startTree builds the tree.
        config->view = [this] { return viewRoot; };
        // View calls and scene starts go into the same trace, so their order relative to each
        // other can be checked.
        viewRoot->onStep = [this](const std::string& call) { trace->push_back(call); };
        BattleReady::battleScene = [this](const EnumValue& stage) {
            return std::make_shared<fakes::ProbeScene>("battle " + stage.name(), trace);
        };
        BattleReady::tutorialScene = [this] { return std::make_shared<fakes::ProbeScene>("tutorial", trace); };
        startTree();
    }
    void TearDown() override {
        BattleReady::restoreDefaultScenes();
        ShellFixture::TearDown();
    }
    // Sends an input as the view would. The asynchronous ready answer takes the other path,
    // viewComplete.
    void viewInput(const EnumValue& input) { viewRoot->hook->viewInput(input, LATTIX_POS); }

    std::shared_ptr<fakes::FakeView> viewRoot = std::make_shared<fakes::FakeView>();
    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
};

TEST_F(BattleReadyLogicTest, TheTutorialStageEntersTheTutorialAndEveryOtherStageItsNormalBattle) {
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        const EnumValue stage = SelectStage::of(SelectStage::Index(i));
        trace->clear();
        top->logic->changeState(std::make_shared<BattleReady>(stage), LATTIX_POS);
        // Entering the scene asks the view for its picture and nothing more: the preparation waits
        // until the view reports that it has drawn.
        EXPECT_THAT(*trace, ElementsAre("initialize(" + stage.name() + ")", "displayTutorial(0)")) << stage.name();
        trace->clear();
        viewInput(BattleReadyInput::of(BattleReadyInput::DrawComplete));
        EXPECT_THAT(*trace, ElementsAre("startViewReady")) << stage.name();
        // Progress arrives between the request and the answer, and it must neither add a call nor
        // start the battle.
        viewInput(BattleReadyInput::viewReadyProgress(0.5));
        viewRoot->hook->viewComplete(BattleReadyInput::of(BattleReadyInput::ViewReadyComplete), LATTIX_POS);
        const std::string battle = i == SelectStage::StageTutorial ? "tutorial" : "battle " + stage.name();
        // The trace was not cleared since DrawComplete, so exactly one further entry, the battle's
        // start, has come from the progress and the answer.
        EXPECT_THAT(*trace, ElementsAre("startViewReady", "start " + battle));
    }
}

TEST_F(BattleReadyLogicTest, ProgressChangesNothingAndAnInputOfAnotherScreenIsARoutingError) {
    top->logic->changeState(std::make_shared<BattleReady>(SelectStage::of(SelectStage::Stage1Scene)), LATTIX_POS);
    trace->clear();
    // Values at both ends and one outside the range from 0 to 1 are taken without a check on their
    // size.
    for (double progress : {0.0, 0.5, 1.0, -3.0}) viewInput(BattleReadyInput::viewReadyProgress(progress));
    EXPECT_TRUE(trace->empty());
    EXPECT_EQ(top->logic->currentScene()->toString(), "[object BattleReady]");
    // An input of a type the current scene does not know is refused with an exception instead of
    // being dropped silently.
    EXPECT_THROW(viewInput(scene::battle::BattleSceneInput::of(scene::battle::BattleSceneInput::MouseUp)),
                 std::exception);
}

TEST(BattleReadyMakersTest, TheNormalBattleIsMadeForItsStageAndTheTutorialByItsRegisteredName) {
    // This test has no fixture, so it sets the static makers itself rather than rely on what ran
    // before it.
    BattleReady::restoreDefaultScenes();
    auto battle = std::dynamic_pointer_cast<scene::battle::BattleScene>(
        BattleReady::battleScene(SelectStage::of(SelectStage::StageEndless2)));
    ASSERT_TRUE(battle);
    // The stage has to reach the battle through the maker, since it decides how that battle runs.
    EXPECT_EQ(battle->selectStage.index(), SelectStage::StageEndless2);
    auto tutorial = BattleReady::tutorialScene();
    ASSERT_TRUE(std::dynamic_pointer_cast<scene::battle::BattleTutorialScene>(tutorial));
    // The tutorial is made by looking up a name, so the constant has to match the class's type
    // name. Renaming or moving the class without it would show up here.
    EXPECT_EQ(lattix::util::typeName<scene::battle::BattleTutorialScene>(), BattleReady::TUTORIAL_SCENE);
}

}  // namespace
