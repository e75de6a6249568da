// The report sender on a loopback server: an uncaught error's reports at level 2, in order and
// without the secrets of a data transfer; the form's fields; what is traced; failed deliveries.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "fakes/LoopbackHttpServer.h"
#include "lattix/reproduce/LogPart.h"
#include "lattix/reproduce/RecordLog.h"
#include "platform/http/CurlHttpClient.h"
#include "sproutfall/context/Hook.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/operation/OperationTreeFixture.h"
#include "sproutfall/operation/serverLog/LogSender_qm.h"
#include "sproutfall/operation/serverLog/LogSender_qm_dev.h"
#include "sproutfall/operation/serverLog/LogSender_qm_stg.h"
#include "sproutfall/operation/serverLog/PayloadDigest.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/util/ApplicationUtil.h"

using namespace sproutfall;
using operation::serverLog::LogSender_qm;
using operation::serverLog::ReportHosts;
using scene::option::GameOptionSceneInput;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Letters and digits only, so that they read the same inside the serialized text.
constexpr const char* CODE = "TRANSFER7Q2X";
constexpr const char* PASSWORD = "pwsecret91";
constexpr const char* PATH = "/sproutfall/report_play_data/save";

// A scene that takes the options screen's inputs, as the screen does with a transfer's answer.
class TransferScene : public context::LogicScene {
public:
    // The handler does nothing, but registering it under the type's name is what makes the scene
    // accept the input. It is then recorded without an error.
    TransferScene() {
        isChangeViewScene = true;
        viewInputRedTape->setFromName(
            GameOptionSceneInput::type().qualifiedName(), [](const lattix::util::EnumValue&) {}, LATTIX_POS);
    }
};

class PlainScene : public context::LogicScene {
public:
    // Registers no handler for the option inputs, so the same input that TransferScene accepts
    // throws here.
    PlainScene() { isChangeViewScene = true; }
};

class ReportSender : public operation_test::OperationTreeFixture {
protected:
    // The sender is replaced before start(), since the config hands it out while the tree is
    // built. Only the production host points at the loopback server, and that is the one
    // LogSender_qm posts to.
    void SetUp() override {
        OperationTreeFixture::SetUp();
        server.reply(PATH, {200, "{\"result_code\":\"0\"}"});
        ReportHosts hosts;
        hosts.production = server.base();
        sender = std::make_shared<LogSender_qm>(std::make_shared<platform::http::CurlHttpClient>(runtime), hosts);
    }
    // Gaps until the server holds `count` requests and the sender has heard every answer.
    void waitForReports(size_t count, size_t answers) {
        // Answers are handed over in gaps, so each round runs one and then sleeps 5 ms to let the
        // server work. 500 rounds give at least 2.5 seconds. A failed delivery counts as an answer
        // too, through its error note.
        for (int i = 0; i < 500; ++i) {
            gap();
            if (server.received().size() >= count &&
                notesWith(" send complete ").size() + notesWith(" error [").size() >= answers)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // FAIL leaves only this helper, not the test that called it, so a test goes on to its own
        // checks after a timeout.
        FAIL() << "the reports did not arrive";
    }
    static std::string field(const fakes::LoopbackHttpServer::Received& r, const std::string& name) {
        for (const auto& [k, v] : r.form)
            if (k == name) return v;
        // A text no check expects, so an absent field shows up by name in the failure instead of
        // looking like an empty value.
        return "(missing)";
    }

    fakes::LoopbackHttpServer server;
};

TEST_F(ReportSender, LevelTwoPostsTheErrorListThenTheRecordLogWithTheTransferSecretsMasked) {
    start();
    top->logic->changeState(std::make_shared<TransferScene>(), LATTIX_POS);
    // Called without the guard, because this first input must be accepted; an exception here fails
    // the test.
    top->hook->httpRequestInput(GameOptionSceneInput::jsonRecordSucceed(CODE, PASSWORD), LATTIX_POS);
    top->globalStatus->reportPlayDataLevel = 2;
    // The player has left the options screen when a second answer comes: the scene now current
    // takes no such input, and the error quotes the input whole.
    top->logic->changeState(std::make_shared<PlainScene>(), LATTIX_POS);
    // The guard plays the runtime: it turns the exception into an uncaught error event, and the
    // reports are sent in answer to that event.
    guarded(
        [this] { top->hook->httpRequestInput(GameOptionSceneInput::jsonRecordSucceed(CODE, PASSWORD), LATTIX_POS); });
    waitForReports(2, 2);

    const auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    auto& types = context::reproduce::RecordLogTypes::registry();
    for (const auto& r : got) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, PATH);
        EXPECT_THAT(r.contentType, HasSubstr("application/x-www-form-urlencoded"));
        // The raw body is form-encoded. Letters and digits pass through that encoding unchanged,
        // so a leak would be found here as well as in the decoded field below.
        EXPECT_THAT(r.body, Not(HasSubstr(CODE)));
        EXPECT_THAT(r.body, Not(HasSubstr(PASSWORD)));
        EXPECT_THAT(field(r, "play_data"), Not(HasSubstr(CODE)));
        EXPECT_THAT(field(r, "play_data"), Not(HasSubstr(PASSWORD)));
        // No save record yet: the player is unknown.
        EXPECT_EQ(field(r, "user_id"), "unknownId");
        EXPECT_EQ(field(r, "UUID"), "unknownId");
        EXPECT_EQ(field(r, "version"), util::ApplicationUtil::getVersion());
    }
    EXPECT_EQ(field(got[0], "error_id"), "0");
    EXPECT_THAT(field(got[0], "error_desc"), StartsWith("error_unknownUser_"));
    auto errorList = lattix::util::serial::SerialText::read(field(got[0], "play_data"), types);
    // The mask has eight asterisks whatever it hides: the code has 12 characters and the password
    // 10, yet both look the same and give away no length.
    EXPECT_THAT(errorList.asList()->at(0).asText(),
                HasSubstr("対応していないEnumが呼び出されました command=JsonRecordSucceed(********,********)"));
    EXPECT_EQ(field(got[1], "error_id"), "log");
    EXPECT_THAT(field(got[1], "error_desc"), StartsWith("reproduce_error_unknownUser_"));
    // The log reads back, and its transfer entry is there with its parameters masked.
    auto sent = lattix::reproduce::RecordLog::read(field(got[1], "play_data"), types);
    // Without this flag the loop would also pass on a log from which the transfer entry had been
    // dropped altogether.
    bool transferSeen = false;
    for (const auto& part : *sent->list) {
        const auto& way = *part->logway;
        // Entries without parameters, or whose first one is not an enum, have to be skipped before
        // asEnum is called.
        if (way.params().empty() || !way.param(0).isEnum()) continue;
        const auto& input = way.param(0).asEnum();
        // Enum types are told apart by the address of their type object, so the comparison is
        // between pointers and not names.
        if (&input.type() != &GameOptionSceneInput::type()) continue;
        transferSeen = true;
        EXPECT_EQ(input.index(), GameOptionSceneInput::JsonRecordSucceed);
        EXPECT_NE(input.param(0).toString(), CODE);
        EXPECT_NE(input.param(1).toString(), PASSWORD);
    }
    EXPECT_TRUE(transferSeen);
    // The log in memory keeps them, for a replay.
    int kept = 0;
    for (const auto& part : *top->reproduce->getRecordLog()->list) {
        const auto& way = *part->logway;
        if (way.params().empty() || !way.param(0).isEnum()) continue;
        const auto& input = way.param(0).asEnum();
        if (&input.type() == &GameOptionSceneInput::type() &&
            input.index() == GameOptionSceneInput::JsonRecordSucceed && input.param(0).asText() == CODE &&
            input.param(1).asText() == PASSWORD)
            ++kept;
    }
    // One entry is the input TransferScene accepted, the other the one PlainScene refused. An
    // input is therefore in the log even when handling it throws, and masking works on what is
    // sent, not on the log itself.
    EXPECT_EQ(kept, 2);

    // Trace lines carry the payload's length and hash, never the payload.
    const auto traced = notesWith("variables.play_data = ");
    ASSERT_EQ(traced.size(), 2u);
    // The second traced line belongs to the second request. The digest is taken from the payload
    // the server received, so it is the masked text that is hashed.
    EXPECT_THAT(traced[1], HasSubstr(operation::serverLog::PayloadDigest::of(field(got[1], "play_data"))));
    EXPECT_THAT(notesWith("firstErrorId="), ElementsAre(HasSubstr("command=JsonRecordSucceed(********,********)")));
    // Goes through the notes of the whole run, including those from the start and from the
    // accepted input, not just the sender's.
    for (const auto& n : notes) {
        EXPECT_THAT(n, Not(HasSubstr(CODE)));
        EXPECT_THAT(n, Not(HasSubstr(PASSWORD)));
    }
    EXPECT_THAT(notesWith("[object LogSender_qm] send complete "),
                ElementsAre(HasSubstr("{\"result_code\":\"0\"}"), HasSubstr("{\"result_code\":\"0\"}")));
}

TEST_F(ReportSender, ASecondErrorSendsNothingMore) {
    start();
    top->globalStatus->reportPlayDataLevel = 2;
    guarded([] { throw std::runtime_error("first"); });
    guarded([] { throw std::runtime_error("second"); });
    waitForReports(2, 2);
    // waitForReports returns as soon as two reports are there, so these further gaps give a third
    // one the chance to show up.
    for (int i = 0; i < 20; ++i) gap();
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(ReportSender, TheFormNamesThePlayerOfTheSaveRecord) {
    start();
    top->globalStatus->saveData = std::make_shared<save::SaveDataVersion3>();
    auto& logic = *top->operationLogic;
    // The save record exists but has no user id yet, which reads as the text "null". That differs
    // from having no save record, where the report says unknownId.
    EXPECT_EQ(logic.getUuid(), "null") << "a save record before sign-up";
    top->globalStatus->saveData->userId = "U-20031";
    // The id is read from the save record on each call, so setting it takes effect at once.
    EXPECT_EQ(logic.getUuid(), "U-20031");
    // Calls the logic directly, without an uncaught error. The 3 comes back as the error_id of the
    // form.
    logic.sendError({lattix::util::Value("broken")}, 3);
    waitForReports(1, 1);
    const auto r = server.received().at(0);
    EXPECT_EQ(field(r, "user_id"), "U-20031");
    EXPECT_EQ(field(r, "UUID"), "U-20031");
    EXPECT_EQ(field(r, "error_id"), "3");
    EXPECT_THAT(field(r, "error_desc"), StartsWith("error_U-20031_"));
}

TEST_F(ReportSender, AFailedDeliveryIsOnlyLoggedAndTheNextReportStillGoes) {
    // Replaces the successful reply from SetUp, so both deliveries below are answered with status
    // 500.
    server.reply(PATH, {500, "down"});
    start();
    auto& logic = *top->operationLogic;
    logic.sendError({lattix::util::Value("a")}, 1);
    logic.sendLog("operation");
    waitForReports(2, 2);
    EXPECT_THAT(notesWith("[object LogSender_qm] error "),
                ElementsAre(HasSubstr("status=500"), HasSubstr("status=500")));
    // The error report was asked for first and the log second, so index 1 shows that the log still
    // went out after the failure.
    EXPECT_THAT(field(server.received().at(1), "error_desc"), StartsWith("reproduce_operation_unknownUser_"));
}

TEST(ReportEndpoints, EachSenderPostsToItsOwnHost) {
    ReportHosts hosts{"https://p.example", "https://s.example", "https://d.example"};
    // Building the address needs no HTTP client, so null is enough here. Each sender picks its own
    // entry of the three hosts and appends the same path.
    EXPECT_EQ(LogSender_qm(nullptr, hosts).getApi(), "https://p.example/sproutfall/report_play_data/save");
    EXPECT_EQ(operation::serverLog::LogSender_qm_stg(nullptr, hosts).getApi(),
              "https://s.example/sproutfall/report_play_data/save");
    EXPECT_EQ(operation::serverLog::LogSender_qm_dev(nullptr, hosts).getApi(),
              "https://d.example/sproutfall/report_play_data/save");
    // Without an argument the production host has a built-in value; only its https scheme is
    // checked.
    EXPECT_THAT(ReportHosts{}.production, StartsWith("https://"));
}

}  // namespace
