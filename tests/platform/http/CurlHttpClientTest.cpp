/*
 * Drives the curl client against a server on this machine and checks when, how and in what order
 * its answers come back. A posted request only starts a transfer; its handlers run later, when the
 * fake runtime's gap between frames polls the client. So a test posts, pumps gaps until its
 * Outcome is filled, then checks the body or the error. The client registers itself with the
 * runtime as a poller, and the tests count pollers and pending requests to see that it lets go
 * once the last transfer ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "fakes/LoopbackHttpServer.h"
#include "fakes/SandboxedRuntime.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpRequestDefaults.h"

using fakes::LoopbackHttpServer;
using platform::http::CurlHttpClient;
using platform::http::HttpError;
using platform::http::HttpRequest;
using platform::http::HttpRequestDefaults;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Holds what the two handlers of one request delivered. Both fields stay empty until a handler has
// run, so an answer with an empty body still counts as done.
struct Outcome {
    std::optional<std::string> body;
    std::optional<HttpError> error;
    bool done() const { return body || error; }
};

// The client is built on the runtime, so it is declared last: members are destroyed in reverse
// order, and the client goes while its runtime still exists.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // Between frames until the condition holds; false after 10 s of real time.
    bool pumpUntil(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // This call is what lets handlers run. Sleeping alone gives the transfer time but
            // delivers nothing.
            runtime.gap(2);
        }
        return true;
    }
    // Both handlers keep a reference to the outcome, so it must stay at the same address until the
    // request has ended.
    void post(const HttpRequest& request, Outcome& outcome) {
        client.post(
            request, [&outcome](const std::string& b) { outcome.body = b; },
            [&outcome](const HttpError& e) { outcome.error = e; });
    }

    fakes::SandboxedRuntime runtime;
    LoopbackHttpServer server;
    CurlHttpClient client{runtime};
};

TEST_F(CurlHttpClientTest, PostsTheFormFieldsInOrderUrlEncoded) {
    server.reply("/form", {200, "ok"});
    HttpRequest request(server.base() + "/form");
    request.addField("api", "sproutfall")
        .addField("save_data", "a b&c=d+e%f\n改行\"")
        .addField("empty", "")
        .addField("UUID", "0A1B");
    Outcome outcome;
    post(request, outcome);
    ASSERT_TRUE(pumpUntil([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.body, "ok");
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    // ElementsAre also checks the order, and that the field with the empty value is sent and not
    // dropped.
    EXPECT_THAT(received[0].form, ElementsAre(Pair("api", "sproutfall"), Pair("save_data", "a b&c=d+e%f\n改行\""),
                                              Pair("empty", ""), Pair("UUID", "0A1B")));
    // Nothing but unreserved characters is left unescaped.
    EXPECT_EQ(CurlHttpClient::formBody(HttpRequest("x").addField("k y", "a&b=c~._-")), "k%20y=a%26b%3Dc~._-");
}

TEST_F(CurlHttpClientTest, HandlersRunOnlyFromThePollAndOnlyWhileSomethingIsUnderWay) {
    server.reply("/a", {200, "first"});
    Outcome outcome;
    // The poller count goes 0, 1, 0: none before the post, one while the transfer runs, none once
    // its answer is out.
    EXPECT_EQ(runtime.pollers, 0);
    post(HttpRequest(server.base() + "/a"), outcome);
    EXPECT_FALSE(outcome.done());
    EXPECT_EQ(runtime.pollers, 1);
    // However long the answer sits there, only the between-frames poll delivers it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(outcome.done());
    ASSERT_TRUE(pumpUntil([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.body, "first");
    EXPECT_EQ(runtime.pollers, 0);
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(CurlHttpClientTest, AnswersOutsideTwoHundredAndBrokenTransfersAreErrors) {
    // The error answer carries a body on purpose: it must end as an error and leave the outcome's
    // body unset.
    server.reply("/500", {500, R"({"result_code":"0"})"});
    server.reply("/302", {302, ""});
    struct Case {
        std::string url;
        HttpError::Kind kind;
        long status;
    };
    // An HTTP answer gives Status with its code; the 302 is reported as it stands, not followed,
    // and a path with no reply set up gives 404. Without an HTTP answer, as for the ftp scheme or
    // a port where nobody listens, the kind is Transport and the status 0.
    const std::vector<Case> cases = {
        {server.base() + "/500", HttpError::Status, 500},
        {server.base() + "/302", HttpError::Status, 302},
        {server.base() + "/missing", HttpError::Status, 404},
        {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", HttpError::Transport, 0},
        {"http://127.0.0.1:1/x", HttpError::Transport, 0},
    };
    // Sized before the first post, because the handlers hold references to the elements and a
    // growing vector would move them.
    std::vector<Outcome> outcomes(cases.size());
    // All five are posted before any gap runs, so they are under way together and each answer must
    // find its own outcome.
    for (size_t i = 0; i < cases.size(); ++i) post(HttpRequest(cases[i].url), outcomes[i]);
    ASSERT_TRUE(
        pumpUntil([&] { return std::all_of(outcomes.begin(), outcomes.end(), [](auto& o) { return o.done(); }); }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(outcomes[i].error);
        EXPECT_FALSE(outcomes[i].body);
        EXPECT_EQ(outcomes[i].error->kind, cases[i].kind);
        EXPECT_EQ(outcomes[i].error->status, cases[i].status);
        EXPECT_FALSE(outcomes[i].error->message.empty());
    }
}

TEST_F(CurlHttpClientTest, ASilentServerFailsAfterTheIdleTimeOut) {
    EXPECT_EQ(HttpRequestDefaults::idleTimeoutMillis(), 20000);
    server.reply("/silent", {200, "", false});
    // Shortens the wait for this client only, well inside the 10 s that pumpUntil allows.
    client.setIdleTimeoutMillis(300);
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    post(HttpRequest(server.base() + "/silent"), outcome);
    ASSERT_TRUE(pumpUntil([&] { return outcome.done(); }));
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::IdleTimeout);
    // Only the lower bound is checked here; a timeout that comes far too late already fails in
    // pumpUntil.
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(CurlHttpClientTest, TheDefaultIdleTimeOutIsReadAtEachPost) {
    server.reply("/silent", {200, "", false});
    HttpRequestDefaults::setIdleTimeoutMillis(200);
    Outcome outcome;
    post(HttpRequest(server.base() + "/silent"), outcome);
    // Put back right after the post, so only a value read during the post can be the 200 ms. Were
    // it read later, the request would wait 20000 ms and pumpUntil would give up after 10 s. It
    // also keeps the shared default intact for other tests.
    HttpRequestDefaults::setIdleTimeoutMillis(HttpRequestDefaults::DEFAULT_IDLE_TIMEOUT_MILLIS);
    ASSERT_TRUE(pumpUntil([&] { return outcome.done(); }));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, HttpError::IdleTimeout);
}

TEST_F(CurlHttpClientTest, AHandlerThatThrowsLeavesTheOtherAnswersForTheNextPoll) {
    server.reply("/a", {200, "a"});
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        client.post(
            HttpRequest(server.base() + "/a"),
            [&](const std::string&) {
                ++calls;
                // The exception travels out of the client's poll and through gap to the loop
                // below, which is why that loop catches it and pumpUntil is not used.
                throw std::runtime_error("the scene failed");
            },
            [](const HttpError&) {});
    // Each throw leaves the poll; the answers after it wait for the next one.
    int throws = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls < 3 && std::chrono::steady_clock::now() < giveUp) {
        try {
            runtime.gap(1);
        } catch (const std::runtime_error&) {
            ++throws;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 3);
    // Three throws for three calls means that each poll stopped at its first throw. The failed
    // requests are not kept or delivered again either.
    EXPECT_EQ(throws, 3);
    EXPECT_EQ(client.pending(), 0u);
}

}  // namespace
