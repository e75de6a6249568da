/*
 * Tests the offline replacement for the game server, which answers its four requests by itself. A
 * request returns without an answer, and once a millisecond has passed in runtime.gap() the input
 * arrives at the recording hook. The hook is published in the host before the service starts, so
 * that the service can find it there. Signup and the status check succeed, while both save
 * transfers fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "fakes/RecordingServiceHook.h"
#include "fakes/SandboxedRuntime.h"
#include "fakes/ServiceHost.h"
#include "sproutfall/gaming/DummyHttpRequestService.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/util/PlatformContext.h"

using sproutfall::gaming::DummyHttpRequestService;
using sproutfall::scene::option::GameOptionSceneInput;
using sproutfall::scene::signup::SignupSceneInput;

namespace {

class DummyHttpRequestServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        host.publish<sproutfall::context::HttpRequestServiceToHook>(hook);
        host.start(service);
    }
    void TearDown() override { sproutfall::util::PlatformContext::install(nullptr); }

    fakes::SandboxedRuntime runtime;
    std::shared_ptr<DummyHttpRequestService> service = std::make_shared<DummyHttpRequestService>();
    std::shared_ptr<fakes::RecordingServiceHook> hook = std::make_shared<fakes::RecordingServiceHook>();
    fakes::ServiceHost host;
};

TEST_F(DummyHttpRequestServiceTest, EveryAnswerComesOneMillisecondLaterBetweenFrames) {
    // The arguments do not matter to the outcome: even empty identifiers get a successful status
    // check with level 0.
    service->statusCheck("", "");
    service->signup("DEVICE-1");
    service->jsonRecord("U-1", "DEVICE-1", "any save");
    service->jsonRead("DEVICE-1", "ABCDE123", "password");
    EXPECT_TRUE(hook->inputs.empty());
    // Neither an empty gap nor a frame moves the clock far enough, so the four answers stay
    // pending.
    runtime.gap(0);
    runtime.frame();
    EXPECT_TRUE(hook->inputs.empty()) << "not before 1 ms has passed";
    runtime.gap(1);
    ASSERT_EQ(hook->inputs.size(), 4u);
    EXPECT_EQ(hook->inputs[0], SignupSceneInput::statusCheckSucceed(0));
    // The signup answer is checked piece by piece because its first parameter is a random
    // identifier, which rules out comparing the whole value.
    ASSERT_EQ(&hook->inputs[1].type(), &SignupSceneInput::type());
    ASSERT_EQ(hook->inputs[1].index(), SignupSceneInput::SignupSucceed);
    EXPECT_EQ(hook->inputs[1].param(1).asText(), "0");
    EXPECT_EQ(hook->inputs[1].param(2).asInt(), 0);
    // The offline build keeps no save for another device: the transfer fails rather than pretend.
    EXPECT_EQ(hook->inputs[2], GameOptionSceneInput::of(GameOptionSceneInput::JsonRecordFailed));
    EXPECT_EQ(hook->inputs[3], GameOptionSceneInput::of(GameOptionSceneInput::JsonReadFailed));
    // A longer gap brings nothing more: an answer is delivered once.
    runtime.gap(10);
    EXPECT_EQ(hook->inputs.size(), 4u);
}

TEST_F(DummyHttpRequestServiceTest, EachSignupDrawsItsOwnUniqueId) {
    // Both calls use the same device, so a difference between the identifiers can only come from
    // the drawing itself.
    service->signup("DEVICE-1");
    service->signup("DEVICE-1");
    runtime.gap(1);
    ASSERT_EQ(hook->inputs.size(), 2u);
    // Upper-case hexadecimal in groups of 8, 4, 4, 4 and 12. regex_match has to cover the whole
    // text, so surrounding characters would fail too.
    const std::regex uid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    const std::string first = hook->inputs[0].param(0).asText();
    const std::string second = hook->inputs[1].param(0).asText();
    EXPECT_TRUE(std::regex_match(first, uid)) << first;
    EXPECT_TRUE(std::regex_match(second, uid)) << second;
    EXPECT_NE(first, second);
}

}  // namespace
