/*
 * Tests how the client turns achievement, leaderboard and screen requests into extension
 * operations, and extension events back into inputs on the hook. The client asks isSigned first;
 * reports need a signed-in player, while screens may start a sign-in and wait for it. Success and
 * failure events settle pending requests by kind, because they name no single report. Four tests
 * use a recording extension whose events are emitted by hand, and the last one runs the local
 * extension, whose answers come in runtime.gap(). The wrapper is shared state, so it is reset
 * around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/RecordingExtensionContext.h"
#include "fakes/RecordingServiceHook.h"
#include "fakes/SandboxedRuntime.h"
#include "fakes/ServiceHost.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/GooglePlayGameServices.h"
#include "sproutfall/extensions/LocalGameServicesExtension.h"
#include "sproutfall/gaming/GamingClientService.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/util/PlatformContext.h"

using lattix::util::Value;
using sproutfall::context::CommonInput;
using sproutfall::extensions::ExtensionContextFactory;
using sproutfall::extensions::GooglePlayGameServices;
using sproutfall::gaming::GamingClientService;
using sproutfall::scene::challenge::date::ChallengeListKind2;
using ::testing::ElementsAre;

namespace {

// Two different challenges, so that the order of the confirmations can be seen in the inputs.
const auto kFirstPowerUp = ChallengeListKind2::of(ChallengeListKind2::FirstPowerUp);
const auto kFirstGrenade = ChallengeListKind2::of(ChallengeListKind2::FirstGrenade);

// The game-service client over its real wrapper, with a recording extension behind it.
class GamingClientServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        // The factory is in place before the wrapper is reset and the client is made, so the
        // wrapper's next context is this recording one.
        ExtensionContextFactory::install(GooglePlayGameServices::EXTENSION_ID, [this] { return extension; });
        GooglePlayGameServices::resetForTest();
        service = std::make_shared<GamingClientService>();
        host = std::make_unique<fakes::ServiceHost>();
        host->publish<sproutfall::context::GamingClientServiceToHook>(hook);
        host->start(service);
    }
    void TearDown() override {
        // Takes things down from the top: host, client, wrapper, factory, and last the platform
        // context, so that nothing is removed while a layer above still relies on it.
        host.reset();
        service.reset();
        GooglePlayGameServices::resetForTest();
        ExtensionContextFactory::restoreDefaults();
        sproutfall::util::PlatformContext::install(nullptr);
    }
    // Changes the reply to isSigned and nothing else; no event is raised, so the client learns of
    // it when it next asks.
    void signedIn(bool in) { extension->isSigned = in; }

    fakes::SandboxedRuntime runtime;
    std::shared_ptr<fakes::RecordingExtensionContext> extension = std::make_shared<fakes::RecordingExtensionContext>();
    std::shared_ptr<GamingClientService> service;
    std::shared_ptr<fakes::RecordingServiceHook> hook = std::make_shared<fakes::RecordingServiceHook>();
    std::unique_ptr<fakes::ServiceHost> host;
};

TEST_F(GamingClientServiceTest, SignedOutMeansNoSubmissionAndNoSignIn) {
    signedIn(false);
    EXPECT_FALSE(service->get_authenticated());
    // Removes the isSigned call made by get_authenticated(), so the list below holds just what the
    // two submissions did.
    extension->calls.clear();
    service->submitAchievement("sproutfall.ach.001", kFirstPowerUp);
    service->submitLeaderboard("board", 120);
    EXPECT_THAT(extension->operations(), ElementsAre("isSigned", "isSigned"));
    // A refused submission must leave nothing pending, so late success events confirm nothing.
    extension->emit("ON_ACHIEVEMENT_SUCCESS");
    extension->emit("ON_LEADERBOARD_SUCCESS");
    EXPECT_TRUE(hook->inputs.empty());
}

TEST_F(GamingClientServiceTest, OneSuccessConfirmsEveryPendingAchievementInOrder) {
    signedIn(true);
    extension->calls.clear();
    service->submitAchievement("sproutfall.ach.001", kFirstPowerUp);
    service->submitAchievement("sproutfall.ach.002", kFirstGrenade);
    // The extension's own spelling, the identifier first, and 0 whatever the challenge's counters.
    ASSERT_EQ(extension->calls.size(), 4u);
    // Each submission makes two calls, isSigned and then the report, which puts the reports at
    // positions 1 and 3.
    EXPECT_EQ(extension->calls[1].operation, "reportAchievemnt");
    EXPECT_THAT(extension->calls[1].args, ElementsAre(Value("sproutfall.ach.001"), Value(0.0)));
    EXPECT_EQ(extension->calls[3].operation, "reportAchievemnt");
    EXPECT_THAT(extension->calls[3].args, ElementsAre(Value("sproutfall.ach.002"), Value(0.0)));
    EXPECT_TRUE(hook->inputs.empty());

    // The event does not say which report it answers, so the client confirms both pending
    // achievements, in the order they were submitted.
    extension->emit("ON_ACHIEVEMENT_SUCCESS");
    EXPECT_THAT(hook->inputs, ElementsAre(CommonInput::submitAchievementComplete(kFirstPowerUp),
                                          CommonInput::submitAchievementComplete(kFirstGrenade)));
    extension->emit("ON_ACHIEVEMENT_SUCCESS");
    EXPECT_EQ(hook->inputs.size(), 2u) << "later events find no listener";
}

TEST_F(GamingClientServiceTest, EventsOfOneKindNeverSettleTheOther) {
    signedIn(true);
    service->submitAchievement("sproutfall.ach.001", kFirstPowerUp);
    service->submitLeaderboard("board-2", 77);
    EXPECT_EQ(extension->calls.back().operation, "reportLeaderboard");
    // The score goes in as the integer 77 and reaches the extension as a double.
    EXPECT_THAT(extension->calls.back().args, ElementsAre(Value("board-2"), Value(77.0)));
    // The failure removes the leaderboard report without an input, while the achievement stays
    // pending until its own event comes.
    extension->emit("ON_LEADERBOARD_FAIL", "3");
    EXPECT_TRUE(hook->inputs.empty());
    extension->emit("ON_ACHIEVEMENT_SUCCESS");
    EXPECT_THAT(hook->inputs, ElementsAre(CommonInput::submitAchievementComplete(kFirstPowerUp)));

    // An error drops every report of its kind then pending.
    hook->inputs.clear();
    service->submitLeaderboard("board-2", 1);
    service->submitLeaderboard("board-2", 2);
    // One failure clears both pending scores, 1 and 2, so the success that follows finds nothing
    // to confirm.
    extension->emit("ON_LEADERBOARD_FAIL", "1");
    extension->emit("ON_LEADERBOARD_SUCCESS");
    EXPECT_TRUE(hook->inputs.empty());
    // A new report after the failure works as usual, and just board-1 is confirmed: the dropped
    // board-2 reports do not come back.
    service->submitLeaderboard("board-1", 3);
    extension->emit("ON_LEADERBOARD_SUCCESS");
    EXPECT_THAT(hook->inputs, ElementsAre(CommonInput::submitLeaderboardComplete("board-1")));
}

TEST_F(GamingClientServiceTest, ScreensOpenAtOnceWhenSignedInAndAfterTheSignInOtherwise) {
    signedIn(true);
    extension->calls.clear();
    service->showAchievements();
    EXPECT_THAT(extension->operations(), ElementsAre("isSigned", "showAchievements"));

    signedIn(false);
    extension->calls.clear();
    // The board name has to be remembered across the sign-in, because the screen opens from the
    // event and not from this call.
    service->showLeaderboards("board-1");
    EXPECT_THAT(extension->operations(), ElementsAre("isSigned", "signIn"));
    // isSigned still answers false here. The client opens the screen on the strength of the event
    // and does not ask again.
    extension->emit("ON_SIGN_IN_SUCCESS");
    EXPECT_THAT(extension->operations(), ElementsAre("isSigned", "signIn", "showLeaderboards"));
    EXPECT_THAT(extension->calls.back().args, ElementsAre(Value("board-1")));

    // A failed sign-in drops the request without a word.
    extension->calls.clear();
    service->showAchievements();
    // The failure has to discard the waiting screen; otherwise the later success would open it and
    // add showAchievements to the list.
    extension->emit("ON_SIGN_IN_FAIL", "7");
    extension->emit("ON_SIGN_IN_SUCCESS");
    EXPECT_THAT(extension->operations(), ElementsAre("isSigned", "signIn"));
    EXPECT_TRUE(hook->inputs.empty());
}

TEST_F(GamingClientServiceTest, TheLocalGameServiceConfirmsBetweenFrames) {
    // The desktop stand-in end to end: sign in through a screen, then a report is confirmed.
    ExtensionContextFactory::restoreDefaults();
    // The running client is stopped before the wrapper is reset, and a new one is started so that
    // it works with the local extension. The host keeps the published hook, so the inputs are
    // still recorded in the same place.
    host->stop(service);
    GooglePlayGameServices::resetForTest();
    service = std::make_shared<GamingClientService>();
    host->start(service);

    EXPECT_FALSE(service->get_authenticated());
    // The player is signed out, so this starts a sign-in, and the gap delivers its answer. That is
    // how the test becomes authenticated without calling signIn itself.
    service->showAchievements();
    runtime.gap(1);
    EXPECT_TRUE(service->get_authenticated());
    service->submitAchievement("sproutfall.ach.002", kFirstGrenade);
    service->submitLeaderboard("board-1", 42);
    EXPECT_TRUE(hook->inputs.empty());
    runtime.gap(1);
    EXPECT_THAT(hook->inputs, ElementsAre(CommonInput::submitAchievementComplete(kFirstGrenade),
                                          CommonInput::submitLeaderboardComplete("board-1")));
    // Reads the saved file instead of asking the running extension, which proves that both reports
    // were stored.
    auto state = sproutfall::extensions::LocalGameServicesExtension::load();
    EXPECT_EQ(state.achievements.count("sproutfall.ach.002"), 1u);
    EXPECT_EQ(state.leaderboards.at("board-1"), 42);
}

}  // namespace
