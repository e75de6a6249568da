// The first uncaught error of the whole game: its dialog, the stop of the frame sequence, the exit
// on OK, what later errors do, the development switches, and which reports each level sends.
#include <gmock/gmock.h>

#include <system_error>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/operation/OperationTreeFixture.h"

using namespace sproutfall;
using operation::ErrorOperation;
using operation_test::RecordingLogSender;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

using ErrorStop = operation_test::OperationTreeFixture;

// The cast to a reference throws std::bad_cast if the sender is of another type, so a wrong setup
// fails the test at once.
RecordingLogSender& recorded(const std::shared_ptr<operation::LogSender>& s) {
    return dynamic_cast<RecordingLogSender&>(*s);
}

TEST_F(ErrorStop, AnErrorInsideAFrameShowsItsDialogStopsTheFramesAndOkExitsNonZero) {
    start();
    frame();
    throwInFrame = [] { throw std::runtime_error("畑が見つかりません"); };
    frame();
    ASSERT_TRUE(dialog());
    // An error without a number is shown as #0. The dialog leaves out the error's own text, which
    // goes to the log note checked below.
    EXPECT_EQ(dialog()->titleText().text(), "エラー #0");
    EXPECT_EQ(dialog()->messageText().text(), "予期せぬエラーが発生しました。\n #0");
    EXPECT_EQ(dialog()->dialog()->parent(), top->errorDialogView->flashLayer.get());
    EXPECT_TRUE(top->operationLogic->isErrorStop);
    EXPECT_THAT(notesWith("firstErrorId="),
                ElementsAre(HasSubstr("firstErrorId=0, errorMessage=[UncaughtErrorEvent "
                                      "type=\"uncaughtError\"]畑が見つかりません, errorStack=")));

    // Disarmed so that the empty trace below can come from the stop alone, and not from a second
    // throw that cuts the frame short.
    throwInFrame = nullptr;
    view->trace.clear();
    frame();
    frame();
    EXPECT_THAT(view->trace, IsEmpty()) << "no view, record or logic work after the stop";

    tap(*dialog()->button().buttonClip());
    // A plain-text error has no number; the application still ends as a failure.
    EXPECT_THAT(runtime.exitCodes, ElementsAre(1));
    EXPECT_TRUE(dialog()->isClosed());
    EXPECT_THAT(fatal, IsEmpty());
}

TEST_F(ErrorStop, ANumberedRuntimeErrorShowsLogsAndExitsWithItsNumber) {
    // Switches on the error message report alone, which is why one report is expected and no
    // record log follows it.
    config->sendErrorMessageForce = true;
    start();
    guarded([] { throw std::system_error(42, std::generic_category(), "記録を書けません"); });
    EXPECT_EQ(dialog()->titleText().text(), "エラー #42");
    EXPECT_EQ(dialog()->messageText().text(), "予期せぬエラーが発生しました。\n #42");
    EXPECT_THAT(notesWith("firstErrorId="),
                ElementsAre(HasSubstr("firstErrorId=42, errorMessage=#42 記録を書けません")));
    auto& reports = recorded(sender).reports;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].errorId, "42");
    EXPECT_THAT(reports[0].errorDesc, StartsWith("error_unknownUser_"));
    // The list holds the thrown value, then its stack text (none is kept by this runtime).
    auto list = lattix::util::serial::SerialText::read(reports[0].playData, lattix::util::serial::TypeRegistry{});
    ASSERT_EQ(list.asList()->size(), 2u);
    // Compares just the beginning, because what() of a system_error adds the category's own
    // wording for code 42, and that depends on the standard library.
    EXPECT_THAT(list.asList()->at(0).asText(), StartsWith("Error #42: 記録を書けません"));
    EXPECT_EQ(list.asList()->at(1).asText(), "");
    tap(*dialog()->button().buttonClip());
    // 42 fits an exit status, so it is passed on unchanged, unlike the 0 of a plain error, which
    // ends as 1.
    EXPECT_THAT(runtime.exitCodes, ElementsAre(42));
}

TEST_F(ErrorStop, LaterErrorsAreOnlyAppended) {
    config->sendErrorMessageForce = true;
    config->sendErrorReproduseForce = true;
    start();
    throwInFrame = [this] {
        // Disarms the hook first, so that one frame fails and no more. The assignment may destroy
        // the lambda that is running, so nothing after it may use a capture.
        throwInFrame = nullptr;
        throw std::runtime_error("first");
    };
    frame();
    auto first = dialog();
    // Both kinds of report are forced on, so any report for a later error would raise this count.
    const size_t reportsAfterFirst = recorded(sender).reports.size();
    // The error came in the view's update, where no phase is open, and none opens again after
    // the stop: an input that a timer raises now is one more error.
    runtime.timers().schedule(
        0, [this] { view->hook->viewInput(context::CommonInput::of(context::CommonInput::Activate), LATTIX_POS); });
    // Lets the timer's error arrive before the third one; the order of the list checked below
    // depends on it.
    gap();
    guarded([] { throw logging::TolvaError("third", LATTIX_POS); });
    EXPECT_EQ(dialog(), first) << "no second dialog";
    EXPECT_EQ(top->errorDialogView->flashLayer->numChildren(), 1);
    EXPECT_EQ(recorded(sender).reports.size(), reportsAfterFirst) << "nothing more is sent";
    ASSERT_EQ(errors().errorList.size(), 3u);
    EXPECT_EQ(errors().errorList[0].asText(), "first");
    EXPECT_THAT(errors().errorList[1].asText(), HasSubstr("フェーズ中でなければ記録できません"));
    // A TolvaError is kept in its bracketed text form, while the runtime_error above is kept as
    // its bare message.
    EXPECT_EQ(errors().errorList[2].asText(), "[TolvaError third]");
    EXPECT_EQ(notesWith("firstErrorId=").size(), 1u);
}

TEST_F(ErrorStop, TheBackKeyClosesTheDialogAndTheGameStaysStopped) {
    start();
    guarded([] { throw std::runtime_error("broken"); });
    EXPECT_FALSE(backKey()) << "the application stays";
    // Closing by the back key differs from OK in that no exit code is requested, and isErrorStop
    // outlives the dialog.
    EXPECT_TRUE(dialog()->isClosed());
    EXPECT_THAT(runtime.exitCodes, IsEmpty());
    EXPECT_TRUE(top->operationLogic->isErrorStop);
}

TEST_F(ErrorStop, ErrorContinueKeepsTheApplicationOpenAndStopped) {
    // This switch removes the exit and nothing else: OK still closes the dialog, and the frame
    // after it still does no work.
    config->errorContinue = true;
    start();
    guarded([] { throw std::runtime_error("broken"); });
    tap(*dialog()->button().buttonClip());
    EXPECT_TRUE(dialog()->isClosed());
    EXPECT_THAT(runtime.exitCodes, IsEmpty());
    view->trace.clear();
    frame();
    EXPECT_THAT(view->trace, IsEmpty());
}

TEST_F(ErrorStop, ThrowUncaughtErrorLeavesErrorsToTheRuntime) {
    config->throwUncaughtError = true;
    start();
    throwInFrame = [] { throw std::runtime_error("broken"); };
    frame();
    // With the switch on, the error goes past the dialog and the stop, and its text arrives in
    // fatal instead.
    EXPECT_THAT(fatal, ElementsAre("broken"));
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(top->operationLogic->isErrorStop);
}

TEST_F(ErrorStop, ReportsByLevelAndForceSwitches) {
    using L = context::ReportPlayDataLevel;
    using R = ErrorOperation::Reports;
    struct Case {
        L::Index level;
        bool messageForce, reproduceForce;
        // The first flag is the error message report, the second the record log report.
        R expected;
    };
    // The level sets the starting point and each force switch adds its own report to it. For
    // example, ErrorMessage with reproduceForce gives {true, true}, and None with reproduceForce
    // gives the record log without the message.
    const std::vector<Case> table = {
        {L::None, false, false, {false, false}},         {L::ErrorMessage, false, false, {true, false}},
        {L::ErrorReproduce, false, false, {true, true}}, {L::None, true, false, {true, false}},
        {L::None, false, true, {false, true}},           {L::ErrorMessage, false, true, {true, true}},
    };
    for (const auto& c : table)
        EXPECT_EQ(ErrorOperation::reportsFor(c.level, c.messageForce, c.reproduceForce), c.expected)
            << c.level << c.messageForce << c.reproduceForce;
}

TEST_F(ErrorStop, LevelTwoSendsTheErrorListThenTheRecordLogAndAnUnknownLevelNothing) {
    start();
    // Set after start() and still effective, so the level is looked up when the error arrives.
    top->globalStatus->reportPlayDataLevel = 2;
    guarded([] { throw std::runtime_error("broken"); });
    auto& reports = recorded(sender).reports;
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[0].errorDesc, StartsWith("error_unknownUser_"));
    EXPECT_EQ(reports[0].errorId, "0");
    EXPECT_THAT(reports[1].errorDesc, StartsWith("reproduce_error_unknownUser_"));
    // The record log carries the fixed id "log", while the error list before it carries the
    // error's number as text.
    EXPECT_EQ(reports[1].errorId, "log");
}

TEST_F(ErrorStop, AnUnknownLevelSendsNothing) {
    start();
    // Beyond the levels that send something: a high number must not be taken as "at least 2" and
    // send both reports.
    top->globalStatus->reportPlayDataLevel = 7;
    guarded([] { throw std::runtime_error("broken"); });
    EXPECT_THAT(recorded(sender).reports, IsEmpty());
}

TEST_F(ErrorStop, ARecordLogReportDuringAReplayFailsQuietlyUnderTheDialog) {
    config->sendErrorReproduseForce = true;
    start();
    auto log = top->reproduce->getRecordLog();
    // Moves from recording to replay. A record log can be taken in the recording state alone, so
    // the forced report fails while it is being made.
    top->reproduce->startReplay(log->convertReplay(), 0, LATTIX_POS);
    guarded([] { throw std::runtime_error("broken"); });
    EXPECT_TRUE(dialog());
    EXPECT_TRUE(top->operationLogic->isErrorStop);
    // A failure inside the error handling must not reach the runtime as an error of its own. It
    // leaves one note, and the dialog and the stop stand.
    EXPECT_THAT(fatal, IsEmpty());
    EXPECT_THAT(recorded(sender).reports, IsEmpty());
    EXPECT_THAT(notesWith("the error report could not be made"), ElementsAre(HasSubstr("記録状態の時のみ")));
}

TEST(ErrorExitCode, ZeroAndNumbersTheStatusCannotCarryEndAsOne) {
    // On POSIX the parent sees just the low 8 bits of an exit status: 256 would arrive as 0, a
    // success, and 2030 as 238. Hence 1 to 255 pass unchanged and everything else becomes 1.
    const std::vector<std::pair<int32_t, int>> table = {{0, 1},   {1, 1},  {42, 42}, {255, 255},
                                                        {256, 1}, {-5, 1}, {2030, 1}};
    for (auto [id, code] : table) EXPECT_EQ(ErrorOperation::exitCodeFor(id), code) << id;
}

}  // namespace
