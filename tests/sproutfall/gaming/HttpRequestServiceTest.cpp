/*
 * Tests the game-server client over real HTTP against loopback servers. A request posts a form
 * through the curl client, and its answer is handed over in runtime.gap() as one input on the
 * recording hook. The tests cover the form fields, the reading of good and bad replies, silent or
 * absent servers, and the choice of server by build kind. Replies must be set before the request
 * goes out. The platform context and the global version are replaced by the fixture and put back
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "fakes/LoopbackHttpServer.h"
#include "fakes/RecordingServiceHook.h"
#include "fakes/SandboxedRuntime.h"
#include "fakes/ServiceHost.h"
#include "platform/http/CurlHttpClient.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/gaming/HttpRequestService.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/util/PlatformContext.h"

using fakes::LoopbackHttpServer;
using lattix::util::EnumValue;
using sproutfall::config::BuildKind;
using sproutfall::gaming::GameServerHosts;
using sproutfall::gaming::HttpRequestService;
using sproutfall::scene::option::GameOptionSceneInput;
using sproutfall::scene::signup::SignupSceneInput;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

using Request = std::function<void(HttpRequestService&)>;

// The four requests with fixed arguments, wrapped in one function type so that tables and loops
// can treat them alike.
const Request kStatusCheck = [](HttpRequestService& s) { s.statusCheck("U-1", "DEVICE-1"); };
const Request kSignup = [](HttpRequestService& s) { s.signup("DEVICE-1"); };
const Request kJsonRecord = [](HttpRequestService& s) { s.jsonRecord("U-1", "DEVICE-1", "save"); };
const Request kJsonRead = [](HttpRequestService& s) { s.jsonRead("DEVICE-1", "ABCDE123", "XYZWV987"); };

// A failed status check does not raise StatusCheckFailed: it counts as success with level 0, so
// the game goes on. The other three requests have failure inputs of their own.
const EnumValue kStatusFailed = SignupSceneInput::statusCheckSucceed(0);
const EnumValue kSignupFailed = SignupSceneInput::of(SignupSceneInput::SignupFailed);
const EnumValue kRecordFailed = GameOptionSceneInput::of(GameOptionSceneInput::JsonRecordFailed);
const EnumValue kReadFailed = GameOptionSceneInput::of(GameOptionSceneInput::JsonReadFailed);

class HttpRequestServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        // The version is a global that goes out in the form fields. It is fixed here so the fields
        // can be compared, and the old value is kept for TearDown.
        savedVersion = sproutfall::context::GlobalStatus::APP_VERSION;
        sproutfall::context::GlobalStatus::APP_VERSION = "1.2.3";
        // Release sends requests to the production server, which is where the tests set their
        // replies unless they change the kind.
        devConfig->buildKind = BuildKind::Release;
        hosts.production = production.base();
        hosts.staging = staging.base();
        client = std::make_shared<platform::http::CurlHttpClient>(runtime);
        service = std::make_shared<HttpRequestService>(client, hosts);
        // The service finds its hook and configuration in the tree, as under the root gear.
        host.publish<sproutfall::context::HttpRequestServiceToHook>(hook).publish<sproutfall::config::DevConfig>(
            devConfig);
        host.start(service);
    }
    void TearDown() override {
        sproutfall::context::GlobalStatus::APP_VERSION = savedVersion;
        sproutfall::util::PlatformContext::install(nullptr);
    }

    // Between frames until `count` inputs have come; false after 10 s.
    bool awaitInputs(size_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The sleep gives the transfer real time, and the gap hands over finished answers; the
        // loop needs both. It also ends when more than count inputs have come, so callers that
        // need an exact number check it themselves.
        while (hook->inputs.size() < count) {
            // A steady clock keeps the ten-second limit right even if the system time is changed
            // meanwhile.
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            runtime.gap(2);
        }
        return true;
    }
    // The one input a request raises for the production server's reply.
    EnumValue answerTo(const Request& request, const char* path, LoopbackHttpServer::Reply reply) {
        // The reply is in place and old inputs are gone before the request starts, so front() can
        // only be this request's answer.
        production.reply(path, std::move(reply));
        hook->inputs.clear();
        request(*service);
        // Throws because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one. The exception fails the running test.
        if (!awaitInputs(1)) throw std::runtime_error("no answer");
        // Waits a little longer and opens another gap, so that a surplus second input would show
        // up in the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runtime.gap(1);
        EXPECT_EQ(hook->inputs.size(), 1u) << "exactly one input per answer";
        return hook->inputs.front();
    }

    // Declared before the client that is built on it, so it is destroyed after the client.
    fakes::SandboxedRuntime runtime;
    LoopbackHttpServer production;
    LoopbackHttpServer staging;
    GameServerHosts hosts;
    std::shared_ptr<platform::http::CurlHttpClient> client;
    std::shared_ptr<HttpRequestService> service;
    std::shared_ptr<fakes::RecordingServiceHook> hook = std::make_shared<fakes::RecordingServiceHook>();
    std::shared_ptr<sproutfall::config::DevConfig> devConfig = std::make_shared<sproutfall::config::DevConfig>();
    std::string savedVersion;
    fakes::ServiceHost host;
};

TEST_F(HttpRequestServiceTest, TheFourRequestsCarryTheirPathsAndFormFields) {
    production.reply("/sproutfall/tool/signup", {200, R"({"result_code":"0","usrId":"U-9","servertime":"T9"})"});
    production.reply("/sproutfall/tool/status_check", {200, R"({"result_code":"0","report_play_data_level":"1"})"});
    production.reply("/sproutfall/tool/json_record",
                     {200, R"({"result_code":"1","relation_code":"CODE","password":"PASS"})"});
    production.reply("/sproutfall/tool/json_read", {200, R"({"result_code":"1","save_data":"S"})"});

    service->signup("DEVICE-1");
    service->statusCheck("U-1", "DEVICE-1");
    // The text holds characters with a meaning in form encoding, plus quotes, a non-ASCII
    // character and a newline. It must come out of the server's decoding unchanged.
    service->jsonRecord("U-1", "DEVICE-1", "S3 text & = + \"改\"\n");
    service->jsonRead("DEVICE-1", "ABCDE123", "XYZWV987");
    EXPECT_TRUE(hook->inputs.empty()) << "no answer comes inside the call";
    ASSERT_TRUE(awaitInputs(4));

    std::map<std::string, LoopbackHttpServer::Received> byPath;
    // The requests run at the same time and may arrive in a different order, so they are looked up
    // by path.
    for (const auto& r : production.received()) byPath[r.path] = r;
    ASSERT_EQ(byPath.size(), 4u);
    for (const auto& [path, r] : byPath) {
        EXPECT_EQ(r.method, "POST") << path;
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded") << path;
    }
    // ElementsAre compares the order too and rejects extra fields, so a field that is added or
    // moved breaks these expectations.
    EXPECT_THAT(byPath["/sproutfall/tool/signup"].form,
                ElementsAre(Pair("api", "sproutfall"), Pair("resource", "000"), Pair("version", "1.2.3"),
                            Pair("UUID", "DEVICE-1")));
    EXPECT_THAT(byPath["/sproutfall/tool/status_check"].form,
                ElementsAre(Pair("api", "sproutfall"), Pair("resource", "000"), Pair("usrId", "U-1"),
                            Pair("version", "1.2.3"), Pair("UUID", "DEVICE-1")));
    EXPECT_THAT(byPath["/sproutfall/tool/json_record"].form,
                ElementsAre(Pair("api", "sproutfall"), Pair("usrId", "U-1"), Pair("UUID", "DEVICE-1"),
                            Pair("version", "1.2.3"), Pair("save_data", "S3 text & = + \"改\"\n")));
    // The read request differs from the other three: it sends no version. The resource field is
    // sent by signup and the status check alone.
    EXPECT_THAT(byPath["/sproutfall/tool/json_read"].form,
                ElementsAre(Pair("api", "sproutfall"), Pair("UUID", "DEVICE-1"), Pair("relation_code", "ABCDE123"),
                            Pair("password", "XYZWV987")));

    // The signup reply has no level, which gives 0, and the status level "1" arrives as text and
    // becomes the number 1. The order is left open because the answers come independently.
    EXPECT_THAT(hook->inputs, ::testing::UnorderedElementsAre(SignupSceneInput::signupSucceed("U-9", "T9", 0),
                                                              SignupSceneInput::statusCheckSucceed(1),
                                                              GameOptionSceneInput::jsonRecordSucceed("CODE", "PASS"),
                                                              GameOptionSceneInput::jsonReadSucceed("S")));
}

TEST_F(HttpRequestServiceTest, EachAnswerGivesExactlyOneInput) {
    // One row of the table: the request to make, the reply the server gives to it, and the single
    // input expected from the pair.
    struct Case {
        std::string name;
        Request request;
        std::string path;
        int status;
        std::string body;
        EnumValue expected;
    };
    const std::string status = "/sproutfall/tool/status_check";
    const std::string signup = "/sproutfall/tool/signup";
    const std::string record = "/sproutfall/tool/json_record";
    const std::string read = "/sproutfall/tool/json_read";
    std::vector<Case> cases;
    auto add = [&](std::string name, const Request& request, const std::string& path, int code, std::string text,
                   const EnumValue& expected) {
        cases.push_back({std::move(name), request, path, code, std::move(text), expected});
    };
    // The status check goes on with whatever level the server gave, whatever its result code.
    add("status code 1 without level", kStatusCheck, status, 200, R"({"result_code":"1"})", kStatusFailed);
    add("status code 1 level 2", kStatusCheck, status, 200, R"({"result_code":"1","report_play_data_level":"2"})",
        SignupSceneInput::statusCheckSucceed(2));
    // A number works as well as a text, and its fraction is cut off: 2.7 gives level 2.
    add("status level as number", kStatusCheck, status, 200, R"({"result_code":0,"report_play_data_level":2.7})",
        SignupSceneInput::statusCheckSucceed(2));
    // 99999999999 is above 2147483647, the largest 32-bit value. It is treated like a missing
    // level and gives 0, not a wrapped or clamped number.
    add("status level beyond 32 bits", kStatusCheck, status, 200,
        R"({"result_code":"0","report_play_data_level":"99999999999"})", kStatusFailed);
    // Success codes match as text and as number.
    add("signup code text 0", kSignup, signup, 200,
        R"({"result_code":"0","usrId":"U1","servertime":"2024","report_play_data_level":"1"})",
        SignupSceneInput::signupSucceed("U1", "2024", 1));
    // Numeric fields are turned into text without a decimal point or exponent, and the missing
    // level becomes 0.
    add("signup code number 0, numbers as texts", kSignup, signup, 200,
        R"({"result_code":0,"usrId":12345,"servertime":1700000000})",
        SignupSceneInput::signupSucceed("12345", "1700000000", 0));
    // Reading the level stops at the first character that is no digit, so "2ab" counts as 2.
    add("signup level 2 then letters", kSignup, signup, 200,
        R"({"result_code":"0","usrId":"U1","servertime":"T","report_play_data_level":"2ab"})",
        SignupSceneInput::signupSucceed("U1", "T", 2));
    // The success code depends on the request: 0 for signup, 1 for record and read. The same 1
    // that confirms a transfer is a failure here.
    add("signup code 1", kSignup, signup, 200, R"({"result_code":"1","usrId":"U1","servertime":"T"})", kSignupFailed);
    // The result code is not cut to a whole number as the level is; otherwise 0.5 would become 0
    // and pass as success.
    add("signup code 0.5", kSignup, signup, 200, R"({"result_code":0.5,"usrId":"U1","servertime":"T"})", kSignupFailed);
    // A missing code must not be taken for 0, which would mean success for a signup.
    add("signup without result code", kSignup, signup, 200, R"({"usrId":"U1","servertime":"T"})", kSignupFailed);
    add("record code number 1", kJsonRecord, record, 200, R"({"result_code":1,"relation_code":"C","password":"P"})",
        GameOptionSceneInput::jsonRecordSucceed("C", "P"));
    add("record code 0", kJsonRecord, record, 200, R"({"result_code":"0","relation_code":"C","password":"P"})",
        kRecordFailed);
    add("read code text 1", kJsonRead, read, 200, R"({"result_code":"1","save_data":"TEXT"})",
        GameOptionSceneInput::jsonReadSucceed("TEXT"));
    add("read code 0", kJsonRead, read, 200, R"({"result_code":"0","save_data":"TEXT"})", kReadFailed);
    // A success without the fields that it must carry is no success.
    add("signup without usrId", kSignup, signup, 200, R"({"result_code":"0","servertime":"T"})", kSignupFailed);
    // A null counts as absent and is not turned into a text.
    add("signup with usrId null", kSignup, signup, 200, R"({"result_code":"0","usrId":null,"servertime":"T"})",
        kSignupFailed);
    add("record without password", kJsonRecord, record, 200, R"({"result_code":"1","relation_code":"C"})",
        kRecordFailed);
    add("read without save_data", kJsonRead, read, 200, R"({"result_code":"1"})", kReadFailed);
    // Numbers may stand in for texts, but an object may not, so this required field counts as
    // missing.
    add("read with save_data an object", kJsonRead, read, 200, R"({"result_code":"1","save_data":{}})", kReadFailed);
    // A page that is no JSON object, and a server error with a success body, are failures.
    add("status html", kStatusCheck, status, 200, "<html>maintenance</html>", kStatusFailed);
    add("signup html", kSignup, signup, 200, "<html>maintenance</html>", kSignupFailed);
    add("record empty", kJsonRecord, record, 200, "", kRecordFailed);
    add("read array", kJsonRead, read, 200, "[1]", kReadFailed);
    // The result code comes before the cut, yet it is not used: the whole body has to parse before
    // a field counts.
    add("read truncated", kJsonRead, read, 200, R"({"result_code":"1","save_data":"TE)", kReadFailed);
    // The HTTP status outranks the body. The level 2 in it is ignored, and the check goes on with
    // level 0.
    add("status 500", kStatusCheck, status, 500, R"({"result_code":"0","report_play_data_level":"2"})", kStatusFailed);
    add("signup 500", kSignup, signup, 500, R"({"result_code":"0","usrId":"U1","servertime":"T"})", kSignupFailed);
    add("record 500", kJsonRecord, record, 500, R"({"result_code":"1","relation_code":"C","password":"P"})",
        kRecordFailed);
    add("read 503", kJsonRead, read, 503, R"({"result_code":"1","save_data":"TEXT"})", kReadFailed);

    for (const auto& c : cases) {
        // Adds the row's name to a failure message, since the expectation line is the same for the
        // whole table.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answerTo(c.request, c.path.c_str(), {c.status, c.body}), c.expected);
    }
}

TEST_F(HttpRequestServiceTest, ASilentOrMissingServerEndsInTheFailureInputsAndTheGameGoesOn) {
    // Far below the ten seconds of awaitInputs, so the client gives up on a silent server well
    // before the test does.
    client->setIdleTimeoutMillis(300);
    for (const char* path : {"/sproutfall/tool/status_check", "/sproutfall/tool/signup", "/sproutfall/tool/json_record",
                             "/sproutfall/tool/json_read"})
        production.reply(path, {200, "", false});
    const auto start = std::chrono::steady_clock::now();
    // The four requests wait side by side, and each must end in its own failure input.
    for (const Request* r : {&kStatusCheck, &kSignup, &kJsonRecord, &kJsonRead}) (*r)(*service);
    ASSERT_TRUE(awaitInputs(4));
    // The lower bound shows that the failures came from waiting out the idle time and not from an
    // immediate refusal.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_THAT(hook->inputs,
                ::testing::UnorderedElementsAre(kStatusFailed, kSignupFailed, kRecordFailed, kReadFailed));

    // No server at all behind the address.
    hosts.production = "http://127.0.0.1:1";
    auto unreachable = std::make_shared<HttpRequestService>(client, hosts);
    host.start(unreachable);
    hook->inputs.clear();
    unreachable->signup("DEVICE-1");
    unreachable->statusCheck("U-1", "DEVICE-1");
    ASSERT_TRUE(awaitInputs(2));
    EXPECT_THAT(hook->inputs, ::testing::UnorderedElementsAre(kStatusFailed, kSignupFailed));
    // Stopped before the final check, which goes back to the fixture's service after its four
    // timeouts.
    host.stop(unreachable);

    // The same service goes on: a server that answers again is heard.
    EXPECT_EQ(
        answerTo(kSignup, "/sproutfall/tool/signup", {200, R"({"result_code":"0","usrId":"U2","servertime":"T2"})"}),
        SignupSceneInput::signupSucceed("U2", "T2", 0));
}

TEST_F(HttpRequestServiceTest, TheBuildKindChoosesTheServer) {
    LoopbackHttpServer development;
    struct Case {
        BuildKind::Index kind;
        bool developmentHost;
        LoopbackHttpServer* expected;
    };
    // Debug uses the development server if its address is set and staging otherwise. Beta stays
    // with staging even when that address is set, and Release uses production.
    for (const Case& c : std::vector<Case>{{BuildKind::Debug, false, &staging},
                                           {BuildKind::Beta, false, &staging},
                                           {BuildKind::Release, false, &production},
                                           {BuildKind::Debug, true, &development},
                                           {BuildKind::Beta, true, &staging}}) {
        // A copy for this row, so that a development address set here does not carry over to the
        // next one.
        GameServerHosts h = hosts;
        if (c.developmentHost) h.development = development.base();
        auto s = std::make_shared<HttpRequestService>(client, h);
        host.start(s);
        // Set after the service has started, so the service must look at the kind when it sends
        // and not keep what it saw at the start.
        devConfig->buildKind = c.kind;
        const size_t before = c.expected->received().size();
        hook->inputs.clear();
        s->signup("DEVICE-1");
        // No reply is set on these servers, so which input comes does not matter; its arrival
        // shows that the request is over and can be counted.
        ASSERT_TRUE(awaitInputs(1));
        EXPECT_EQ(c.expected->received().size(), before + 1) << int(c.kind) << c.developmentHost;
        host.stop(s);
    }
    // The totals catch a request that also went to a wrong server: one Release row, three rows for
    // staging and one Debug row with a development address make five.
    EXPECT_EQ(production.received().size(), 1u);
    EXPECT_EQ(staging.received().size(), 3u);
    EXPECT_EQ(development.received().size(), 1u);
}

}  // namespace
