// The application shell on a fake runtime and a fake view: the root gear's set-up, the frame
// sequence, the phase rule for inputs and the logic's handling of the application-wide inputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/FakeView.h"
#include "fakes/ShellFixture.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/LogPart.h"
#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/Reproduce.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Hook.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/LogicSceneDispatcherKind.h"
#include "sproutfall/context/RandomSeedInitializer.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/PlatformContext.h"
#include "sproutfall/util/SoundManager.h"

using namespace sproutfall;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ShellTest : public fakes::ShellFixture {
protected:
    // The fake view goes into config before startTree(), so that the tree takes up the very object
    // the tests inspect. By the time a test body runs, the start-up has already left entries in
    // the log and in view->trace.
    void SetUp() override {
        ShellFixture::SetUp();
        config->view = [this] { return view; };
        startTree();
    }
    // Runs the timers a few times, as the gaps between frames would.
    void gaps(int count) {
        for (int i = 0; i < count; ++i) runtime.gap(1);
    }
    // An index past the end throws through at(). The reference points into the log's own entry, so
    // it is good only as long as the log keeps that entry.
    const lattix::reproduce::LogPart& logEntry(size_t i) { return *top->reproduce->getRecordLog()->list->at(i); }

    std::shared_ptr<fakes::FakeView> view = std::make_shared<fakes::FakeView>();
};

TEST_F(ShellTest, RootGearPublishesAndBooksInItsFixedOrder) {
    // The published keys are read back from the diffuser's text. In "key:ab =>" the name starts 4
    // characters after the match and ends before " =>", so its length is 6 - 0 - 4 = 2. The search
    // goes on one character after each match.
    std::string published = top->gear.diffuser().getDictionaryCondition();
    std::vector<std::string> keys;
    for (size_t at = published.find("key:"); at != std::string::npos; at = published.find("key:", at + 1))
        keys.push_back(published.substr(at + 4, published.find(" =>", at) - at - 4));
    EXPECT_THAT(keys, ElementsAre("sproutfall.config.DevConfig", "sproutfall.context.GlobalStatus",
                                  "sproutfall.util.SoundManager", "sproutfall.ui.BackgroundAnimation",
                                  "sproutfall.operation.ErrorDialogView", "sproutfall.save.SaveDataManager",
                                  "sproutfall.context.RandomSeedInitializer", "platform.random.MersenneTwister",
                                  "sproutfall.gaming.IHttpRequestService", "sproutfall.gaming.IGamingClientService",
                                  "sproutfall.scene.system.IBacktrack", "sproutfall.util.GlobalDispatcher"));
    std::vector<std::string> children;
    // The order of the children is checked as strictly as that of the keys: a gear added, dropped
    // or moved in the root's set-up has to be changed in these lists too.
    for (const auto& child : top->gear.children()) children.push_back(child->toString());
    EXPECT_THAT(children, ElementsAre("[object OperationLogic]", "[object OperationNoView]", "[object OperationHook]",
                                      "[object ErrorDialogView]", "[object Reproduce]", "[Hook]", "[object Feedback]",
                                      "[object FakeView]", "[Logic]", "[object SaveDataManagerImpl]",
                                      "[object RandomSeedInitializer]", "[object DummyHttpRequestService]",
                                      "[object GamingClientService]", "[object GlobalDispatcher]"));
}

TEST_F(ShellTest, PointPublishedPortsAreFoundOnlyWhereTheyWerePut) {
    // The logic finds the view root only under LogicToView, not by its own class.
    EXPECT_TRUE(top->logic->gear.absorb<context::LogicToView>(LATTIX_POS));
    // Asking for a type that was not published to the asking gear throws; it does not give back a
    // null pointer.
    EXPECT_THROW(top->logic->gear.absorb<fakes::FakeView>(LATTIX_POS), logging::TolvaError);
    EXPECT_THROW(top->gear.absorb<context::ViewToHook>(LATTIX_POS), logging::TolvaError);
}

TEST_F(ShellTest, InitialSnapshotIsTheFirstBetweenFramesEntryOfFrameZero) {
    const auto& first = logEntry(0);
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.frame, 0);
    EXPECT_EQ(first.phase->toString(), "OutFrame");
    EXPECT_EQ(first.logway->index(), lattix::reproduce::LogwayKind::Snapshot);
    // Restarting the view raised Context3DLost inside the snapshot's handling, logged after it.
    EXPECT_EQ(logEntry(1).logway->toString(), "Instant(Context3DLost)");
    EXPECT_THAT(view->trace, ElementsAre("changeScene(Splash)", "restart"));
    // The lock set by the lost context stays on until a recovery is reported, which nothing has
    // done so far.
    EXPECT_TRUE(top->logic->context3dUpdateLock);
}

TEST_F(ShellTest, FrameRunsViewPhasesInOrderAndSkipsAfterAnErrorStop) {
    // Drops what the start-up recorded, so that the trace holds this one frame only.
    view->trace.clear();
    runtime.frame();
    EXPECT_THAT(view->trace, ElementsAre("asyncUpdate", "inputUpdate", "update", "draw"));
    // After the stop a frame still comes from the runtime, but none of the view's four phases is
    // called.
    top->operationLogic->errorStop();
    view->trace.clear();
    runtime.frame();
    EXPECT_TRUE(view->trace.empty());
}

TEST_F(ShellTest, InputsRaisedDuringTheUpdateOrDrawFailAndAsyncOnlyBetweenFrames) {
    std::vector<std::string> failures;
    // The exceptions are caught inside the callback, so that a refusal in one phase does not keep
    // the later ones from running. The callback refers to the local list of failures, so frames
    // may run only while this test body is active.
    view->onStep = [&](const std::string& step) {
        try {
            if (step == "update" || step == "draw")
                view->hook->viewInput(context::CommonInput::of(context::CommonInput::Activate), LATTIX_POS);
            if (step == "inputUpdate")
                view->hook->viewComplete(context::CommonInput::of(context::CommonInput::Context3DRecover), LATTIX_POS);
        } catch (const std::exception& e) {
            failures.push_back(step + ": " + e.what());
        }
    };
    runtime.frame();
    // The indexes below need all three entries. They come in frame order, with inputUpdate before
    // update and draw.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_THAT(failures[0], HasSubstr("inputUpdate: 非同期イベントは、updateタイミングで発生してはいけません。"));
    EXPECT_EQ(failures[1], "update: フェーズ中でなければ記録できません None");
    EXPECT_EQ(failures[2], "draw: フェーズ中でなければ記録できません None");
}

TEST_F(ShellTest, SplashSeedsTheGeneratorAndLoadsTheSaveThroughRecordedInputs) {
    // No frame is run here: the gaps alone let the timers bring the splash through the seed, the
    // save data and the sign-up.
    gaps(4);
    ASSERT_TRUE(top->globalStatus->saveData);
    EXPECT_FALSE(top->globalStatus->reviewGuideDone);
    std::vector<std::string> logged;
    for (const auto& part : *top->reproduce->getRecordLog()->list)
        logged.push_back(part->logway->name() + " " + part->logway->param(0).toString().substr(0, 40));
    // Entries 0 and 1 are the snapshot and the lost context from the start-up; the three after
    // them come from the splash.
    ASSERT_EQ(logged.size(), 5u);
    // FakeRuntime's platform random source gives 0.5.
    EXPECT_EQ(logged[2], "Instant RandomSeedCreated(1073741823)");
    EXPECT_THAT(logged[3], ::testing::StartsWith("Instant SaveDataLoadComplete("));
    // The sign-up went on on the start-up view, answered by the offline service.
    EXPECT_THAT(logged[4], ::testing::StartsWith("Instant SignupSucceed("));
    // Only the presence of these three steps is checked; their order and other entries in the
    // trace do not matter.
    EXPECT_THAT(view->trace, ::testing::IsSupersetOf({"showWaitDialog", "hideWaitDialog", "startLogoAnimation"}));
}

// A scene that records what the logic had done when its Deactive list ran.
class DeactiveProbeScene : public context::LogicScene {
public:
    DeactiveProbeScene(std::shared_ptr<util::SoundManager> s, std::vector<std::string>* t)
        : sound(std::move(s)), trace(t) {
        isChangeViewScene = true;
        // The closure reads the music and the lock at the moment the list runs, so the recorded
        // text shows whether the logic had already acted on the deactivation.
        deactiveDispatcher->add(
            [this] {
                trace->push_back(std::string("scene deactive, music ") +
                                 (sound->stoppedByDeactivate() ? "paused" : "playing") + ", lock " +
                                 (logic->deactiveUpdateLock ? "set" : "clear"));
            },
            LATTIX_POS);
        updateDispatcher->add([this] { trace->push_back("scene update"); }, LATTIX_POS);
    }
    std::shared_ptr<util::SoundManager> sound;
    // Borrowed from the test: the vector has to live for as long as this scene's lists may still
    // run.
    std::vector<std::string>* trace;
};

TEST_F(ShellTest, DeactivateRunsTheSceneFirstThenPausesMusicAndLocksUpdates) {
    std::vector<std::string> trace;
    // The shell starts with context3dUpdateLock set. It is cleared first, so that the absence of
    // scene updates further down can be put down to the deactivation alone.
    view->recoverOnNextAsyncUpdate = true;
    runtime.frame();  // the GPU side recovers
    EXPECT_FALSE(top->logic->context3dUpdateLock);
    top->logic->changeState(std::make_shared<DeactiveProbeScene>(top->soundManager, &trace), LATTIX_POS);

    view->hook->viewInput(context::CommonInput::of(context::CommonInput::Deactivate), LATTIX_POS);
    // The input is handled within the viewInput call, without waiting for a frame. The scene still
    // finds the music playing and the lock clear, while straight after the call the music is
    // paused and the view locked.
    EXPECT_THAT(trace, ElementsAre("scene deactive, music playing, lock clear"));
    EXPECT_TRUE(top->soundManager->stoppedByDeactivate());
    EXPECT_TRUE(view->deactiveLock);
    runtime.frame();
    EXPECT_EQ(trace.size(), 1u);  // no scene update while in the background

    view->hook->viewInput(context::CommonInput::of(context::CommonInput::Activate), LATTIX_POS);
    runtime.frame();
    // Activation alone brings the scene updates back; the music needs the separate first-tap
    // input.
    EXPECT_EQ(trace.back(), "scene update");
    EXPECT_TRUE(top->soundManager->stoppedByDeactivate());  // music waits for the first tap
    view->hook->viewInput(context::CommonInput::of(context::CommonInput::FirstTapAfterActivate), LATTIX_POS);
    EXPECT_FALSE(top->soundManager->stoppedByDeactivate());
}

TEST_F(ShellTest, TheLogicPublishesTheBattleLogicClipsOfBothAssetSets) {
    auto container = top->logic->gear.absorb<feedback::FeedbackContainer>(LATTIX_POS);
    ASSERT_TRUE(container && container->getLogicClipVo());
    // It must be the very object the logic holds, not an equal copy.
    EXPECT_EQ(container, top->logic->feedbackContainer);
    // The doubled backslashes are C++ escapes; the keys themselves have single ones between their
    // parts.
    for (const char* key : {"Player\\texture\\Player", "GameResult\\texture\\GameResultWin"})
        EXPECT_TRUE(container->getLogicClipVo()->getLogicClip(key)) << key;
}

TEST_F(ShellTest, AReplacedSceneIsFreedOnceTheFrameThatReplacedItIsOver) {
    std::vector<std::string> trace;
    // A weak pointer, because a shared one held by the test would itself keep the old scene alive
    // and the last check could never succeed.
    std::weak_ptr<context::LogicScene> old = top->logic->currentScene();
    ASSERT_FALSE(old.expired());
    runtime.frame();
    top->logic->changeState(std::make_shared<DeactiveProbeScene>(top->soundManager, &trace), LATTIX_POS);
    // Still reachable by whoever calls it in the rest of this input or frame.
    EXPECT_FALSE(old.expired());
    runtime.frame();
    EXPECT_TRUE(old.expired());
    // An empty pool shows that the scene was released for good and that nothing else is still
    // waiting.
    EXPECT_EQ(lattix::core::GearReleasePool::pending(), 0u);
}

TEST_F(ShellTest, SizesAndContentsAreaGoToTheStatusAndTheBackground) {
    // The same numbers as the wide viewport in the fit of the game layer: 600 is 120 more than
    // 480, so the contents area starts 60 to the left of zero. The area has to reach the status
    // and the background alike.
    view->hook->viewInput(context::CommonInput::decideScreenSize(600, 800), LATTIX_POS);
    view->hook->viewInput(context::CommonInput::decideContentsArea({-60, 0, 600, 800}), LATTIX_POS);
    EXPECT_EQ(top->globalStatus->screenWidth, 600);
    EXPECT_EQ(top->globalStatus->screenHeight, 800);
    ASSERT_TRUE(top->globalStatus->contentsArea);
    EXPECT_EQ(top->globalStatus->contentsArea->x, -60);
    EXPECT_EQ(top->bgAnimation->area()->width, 600);
}

TEST(GlobalStatusTest, ReportLevelMapping) {
    using L = context::ReportPlayDataLevel;
    // Only 1 and 2 have a level of their own. Every other number tried, above, below or far
    // outside them, falls back to None and raises no error.
    const std::vector<std::pair<int, L::Index>> table = {{0, L::None}, {1, L::ErrorMessage}, {2, L::ErrorReproduce},
                                                         {3, L::None}, {7, L::None},         {-1, L::None}};
    context::GlobalStatus status;
    for (auto [level, expected] : table) {
        status.reportPlayDataLevel = level;
        EXPECT_EQ(status.getReportPlayDataLevel(), expected) << level;
    }
}

TEST(StartupTest, ProfilesAndVersion) {
    config::DevConfig plain;
    EXPECT_EQ(plain.buildKind, config::BuildKind::Debug);
    config::DevConfig released;
    // setting() changes the object it is given, so a profile is laid over the defaults; a plain
    // DevConfig stays a debug build.
    config::DevConfig_release().setting(released);
    EXPECT_EQ(released.buildKind, config::BuildKind::Release);
    EXPECT_FALSE(released.ignoreDeactive);
    EXPECT_DOUBLE_EQ(released.debugButtonScale, 1.5);
    // An empty version is refused with an exception, while a filled one comes back unchanged.
    EXPECT_THROW(util::ApplicationUtil::versionFrom(""), std::runtime_error);
    EXPECT_EQ(util::ApplicationUtil::versionFrom("1.2.3"), "1.2.3");
}

TEST(RandomSeedTest, SeedStaysBelowTheBound) {
    EXPECT_EQ(context::RandomSeedInitializer::seedFromUnitReal(0.0), 0);
    // nextafter gives the largest double below 1, the worst case for the upper end. The seed must
    // still be one less than 2147483647, which rounding to the nearest integer would not give.
    EXPECT_EQ(context::RandomSeedInitializer::seedFromUnitReal(std::nextafter(1.0, 0.0)), 2147483646);
}

}  // namespace
