// The operation logic beside the game: time labels and report names, the events of the record
// layer and of an operation view, activation reports, log files saved and loaded, replays started
// from them; and the debug panel layout the root gear sets.
#include <gmock/gmock.h>

#include <regex>

#include "debugpanel/PanelkitLattixContainer.h"
#include "fakes/SandboxedRuntime.h"
#include "lattix/reproduce/OperationHookEvent.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "lattix/util/serial/SerialError.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/Hook.h"
#include "sproutfall/operation/OperationHook.h"
#include "sproutfall/operation/OperationTreeFixture.h"
#include "sproutfall/operation/StorageFolderLogFiles.h"

using namespace sproutfall;
using lattix::reproduce::OperationHookEvent;
using operation::OperationLogic;
using operation_test::RecordingLogSender;
using operation_test::RecordingOperationView;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Save and browse dialogs that answer at once with what the test gives them.
class FakeLogFileDialog : public operation::LogFileDialog {
public:
    void save(const std::string& content, const std::string& name) override { saved.push_back({name, content}); }
    // The callback is only kept, so a test plays the player's choice itself by calling pending
    // with the bytes of a file.
    void browse(std::function<void(const std::string&)> onLoaded) override { pending = std::move(onLoaded); }
    std::vector<std::pair<std::string, std::string>> saved;
    std::function<void(const std::string&)> pending;
};

class OperationLogicTest : public operation_test::OperationTreeFixture {
protected:
    // The operation view has to be in the config before start() builds the tree. The lambda reads
    // opView when it is called, so a test may still put another view there before it starts.
    void SetUp() override {
        OperationTreeFixture::SetUp();
        config->operationView = [this] { return opView; };
    }
    // The operation logic exists only once the base start() has initialized the tree, so the fake
    // dialog can be put in only after that.
    void start() {
        OperationTreeFixture::start();
        top->operationLogic->fileDialog = files;
    }
    // Looks at the current sender on each call, so it follows a sender that a test has swapped. A
    // sender of another type makes the reference cast throw std::bad_cast.
    RecordingLogSender& sent() { return dynamic_cast<RecordingLogSender&>(*sender); }
    void raise(const lattix::util::EnumValue& e) { top->operationHook->input(e); }
    void activation(const char* type) {
        platform::runtime::Event e(type);
        runtime.application().dispatchEvent(e);
    }
    OperationLogic& logic() { return *top->operationLogic; }

    std::shared_ptr<RecordingOperationView> opView = std::make_shared<RecordingOperationView>();
    std::shared_ptr<FakeLogFileDialog> files = std::make_shared<FakeLogFileDialog>();
};

TEST_F(OperationLogicTest, TimeLabelIsLocalTimeToTheMillisecond) {
    std::tm may7{};
    // std::tm counts years from 1900 and months from zero, so 127 and 4 stand for May 2027. Each
    // part is padded with zeros: month 4 becomes 05, and 45 milliseconds become 045.
    may7.tm_year = 2027 - 1900;
    may7.tm_mon = 4;
    may7.tm_mday = 7;
    may7.tm_hour = 9;
    may7.tm_min = 3;
    may7.tm_sec = 8;
    EXPECT_EQ(OperationLogic::timeLabelOf(may7, 45), "2027_05_07_09_03_08_045");
    start();
    // The fixed clock leaves 123 milliseconds past a whole second. The date and time digits stay
    // open in the pattern because they depend on the time zone of the machine; the milliseconds do
    // not.
    logic().now = [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'123)); };
    const std::string label = logic().getTimeLabel();
    EXPECT_TRUE(std::regex_match(label, std::regex(R"(\d{4}(_\d\d){5}_123)"))) << label;
}

TEST_F(OperationLogicTest, EveryRecordedEntryTellsTheViewTheLogLength) {
    start();
    const int32_t length = top->reproduce->getRecordLog()->getLength();
    // Starting the tree must already have told the view a count, otherwise back() below would read
    // an empty vector.
    ASSERT_FALSE(opView->counts.empty());
    EXPECT_EQ(opView->counts.back(), length);
    view->hook->viewInput(context::CommonInput::of(context::CommonInput::Activate), LATTIX_POS);
    // One view input adds exactly one entry, and the view has heard of it by the time the call
    // returns.
    EXPECT_EQ(opView->counts.back(), length + 1);
    auto& root = runtime.classicStage();
    EXPECT_EQ(opView->layer, root.getChildAt(root.numChildren() - 1)) << "the top-most layer";
}

TEST_F(OperationLogicTest, DeveloperEventsSaveSendLoadAndReplayTheLog) {
    start();
    raise(OperationHookEvent::of(OperationHookEvent::ServerSend));
    ASSERT_EQ(sent().reports.size(), 1u);
    EXPECT_THAT(sent().reports[0].errorDesc, StartsWith("reproduce_operation_unknownUser_"));
    EXPECT_EQ(sent().reports[0].errorId, "log");

    raise(OperationHookEvent::of(OperationHookEvent::LocalSave));
    ASSERT_EQ(files->saved.size(), 1u);
    EXPECT_TRUE(std::regex_match(files->saved[0].first, std::regex(R"(log_\d{4}(_\d\d){5}_\d{3}\.txt)")));
    // The saved text is compared with the log as it stands now, so nothing may be recorded between
    // the save and this line.
    EXPECT_EQ(files->saved[0].second, top->reproduce->getRecordLog()->write(true));

    raise(OperationHookEvent::of(OperationHookEvent::LocalLoad));
    ASSERT_TRUE(files->pending);
    // Feeds the saved text straight back, which makes this a round trip: what LocalSave wrote must
    // be readable by LocalLoad.
    files->pending(files->saved[0].second);
    ASSERT_TRUE(logic().loadFile);
    // A tree that has only been started yields a single snapshot, the one of its initialization.
    EXPECT_THAT(opView->snapshots, ElementsAre(lattix::reproduce::DisplaySnapshot{"Initialize", 0}));

    raise(OperationHookEvent::startReplay(0));
    EXPECT_EQ(top->globalStatus->reproduseMode, context::ReproduceMode::Replay);
    // The status flag alone would not prove that a replay runs; the cast gives null unless the
    // mode object was really exchanged for a replay.
    EXPECT_TRUE(std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(top->reproduce->mode()));
}

TEST_F(OperationLogicTest, ReplayWithoutALoadedLogFailsAndABadFileFailsWithTheSerializersError) {
    start();
    // Caught by hand instead of with EXPECT_THROW, because the message is part of what is checked.
    try {
        logic().startReplay(0);
        FAIL() << "no log was loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "開始するデータがロードされていません");
    }
    // The status is already Replay when the missing log is noticed, and the exception does not set
    // it back.
    EXPECT_EQ(top->globalStatus->reproduseMode, context::ReproduceMode::Replay);
    // The text is parsed before anything is kept or shown: after the throw there is no loaded
    // file, and the view has received no snapshots.
    EXPECT_THROW(logic().afterLoadFile("not a record log"), lattix::util::serial::SerialError);
    EXPECT_FALSE(logic().loadFile);
    EXPECT_THAT(opView->snapshots, IsEmpty());
}

TEST_F(OperationLogicTest, ActivationReportsNeedADeactivationAndANewEntryBetweenThem) {
    config->sendActivateReproduce = true;
    start();
    activation("activate");
    EXPECT_THAT(sent().reports, IsEmpty()) << "never deactivated";
    activation("deactivate");
    activation("activate");
    ASSERT_EQ(sent().reports.size(), 1u);
    EXPECT_THAT(sent().reports[0].errorDesc, StartsWith("reproduce_activate_unknownUser_"));
    activation("activate");
    EXPECT_EQ(sent().reports.size(), 1u) << "nothing recorded since the last report";
    // A new entry alone is enough for the next report. The one deactivation above still counts, so
    // the number goes from 1 to 2 without another.
    view->hook->viewInput(context::CommonInput::of(context::CommonInput::Activate), LATTIX_POS);
    activation("activate");
    EXPECT_EQ(sent().reports.size(), 2u);
    top->globalStatus->reproduseMode = context::ReproduceMode::Replay;
    // The input is given again so that the missing report can be put down to the replay mode and
    // not to an unchanged log.
    view->hook->viewInput(context::CommonInput::of(context::CommonInput::Activate), LATTIX_POS);
    activation("activate");
    EXPECT_EQ(sent().reports.size(), 2u) << "no activation report in replay mode";
}

TEST_F(OperationLogicTest, WithoutTheSwitchOrWithIgnoreDeactiveNoActivationReportGoes) {
    // The first round has both settings off, so the switch is missing; the second has both on, so
    // ignoreDeactive has to hold the report back although the switch is set.
    for (bool ignore : {false, true}) {
        config->sendActivateReproduce = ignore;
        config->ignoreDeactive = ignore;
        // Each round gets its own view, sender and operation view. The config's lambdas read these
        // members when called, so the new tree picks them up.
        view = std::make_shared<fakes::FakeView>();
        sender = std::make_shared<RecordingLogSender>();
        opView = std::make_shared<RecordingOperationView>();
        start();
        activation("deactivate");
        activation("activate");
        EXPECT_THAT(sent().reports, IsEmpty()) << ignore;
        // The runtime is shared by both rounds. Without this the first tree would still be
        // listening when the second round dispatches its events. TearDown may call it again, as it
        // does nothing on a tree without children.
        tearDownTree();
    }
}

TEST_F(OperationLogicTest, TheRootGearGivesThePanelsScaleOneAndAHalfAndAMarginOfSeven) {
    // As a root made before this one in the same process left it: the margin is not scaled again.
    auto earlier = std::make_shared<debugpanel::Config>();
    earlier->scale = 1.5;
    earlier->childMargin = 7;
    // The default config is static and outlives a tree, so it has to be set before start() for the
    // root to find it. Scaling the margin once more would give 7 * 1.5 = 10.5 instead of 7.
    debugpanel::PanelkitLattixContainer::setDefaultConfig(earlier);
    start();
    auto panels = debugpanel::PanelkitLattixContainer::getDefaultConfig();
    EXPECT_DOUBLE_EQ(panels->scale, 1.5);
    EXPECT_EQ(panels->childMargin, 7);
    EXPECT_EQ(panels->padding, 10);
    EXPECT_EQ(panels->align(), debugpanel::AlignH::Left);
}

TEST(StorageFolderLogFiles, SavedLogsGoToTheLogsFolderAndBrowsingPicksTheNewest) {
    fakes::SandboxedRuntime runtime;
    util::PlatformContext::install(&runtime);
    operation::StorageFolderLogFiles files(runtime.storageFolder());
    // The second log is the newer one both by the time in its name and by the order of saving.
    files.save("older", "log_2027_05_07_09_03_08_045.txt");
    files.save("newer", "log_2027_05_07_09_03_09_000.txt");
    EXPECT_TRUE(std::filesystem::exists(runtime.storageFolder() / "logs" / "log_2027_05_07_09_03_09_000.txt"));
    // A name that leads out of the logs folder is refused with an exception.
    EXPECT_THROW(files.save("x", "../a.v1.sd"), std::invalid_argument);
    std::vector<std::string> loaded;
    files.browse([&](const std::string& bytes) { loaded.push_back(bytes); });
    EXPECT_THAT(loaded, IsEmpty()) << "the answer comes between frames";
    runtime.gap(1);
    EXPECT_THAT(loaded, ElementsAre("newer"));
    // The runtime is local to this test, so the global pointer to it must be cleared before it is
    // destroyed.
    util::PlatformContext::install(nullptr);
}

}  // namespace
