/*
 * Drives the local game-service extension from outside: operations go in through call(), and
 * answers come back later as a code and a level through the status listener. An answer waits until
 * runtime.gap() lets time pass between frames, so the tests call first and open a gap before they
 * look. The remembered state lies in a file in the runtime's storage folder, where load() reads it
 * as a new run would.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "fakes/SandboxedRuntime.h"
#include "sproutfall/extensions/GooglePlayGameServicesEvent.h"
#include "sproutfall/extensions/LocalGameServicesExtension.h"
#include "sproutfall/util/PlatformContext.h"

using lattix::util::Value;
using sproutfall::extensions::LocalGameServicesExtension;
using ::testing::ElementsAre;

namespace {

class LocalGameServicesExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        extension->setStatusListener(
            [this](const std::string& code, const std::string& level) { statuses.push_back(code + " " + level); });
    }
    void TearDown() override { sproutfall::util::PlatformContext::install(nullptr); }
    std::filesystem::path file() const { return runtime.storageFolder() / LocalGameServicesExtension::FILE_NAME; }

    fakes::SandboxedRuntime runtime;
    std::shared_ptr<LocalGameServicesExtension> extension = std::make_shared<LocalGameServicesExtension>();
    std::vector<std::string> statuses;
};

TEST_F(LocalGameServicesExtensionTest, SignInAndReportsAreKeptInTheStorageFolderAndAnsweredBetweenFrames) {
    EXPECT_EQ(extension->call("isSigned", {}), Value(false));
    // Sent before the sign-in, so it fails with level 2; the sign-in queued behind it still
    // succeeds, and the answers keep the order of the calls.
    extension->call("reportAchievemnt", {"ach.1", 0.0});
    extension->call("signIn", {});
    EXPECT_TRUE(statuses.empty()) << "no answer inside the call";
    runtime.gap(1);
    EXPECT_THAT(statuses, ElementsAre("ON_ACHIEVEMENT_FAIL 2", "ON_SIGN_IN_SUCCESS 0"));
    EXPECT_EQ(extension->call("isSigned", {}), Value(true));

    statuses.clear();
    extension->call("reportAchievemnt", {"ach.1", 0.0});
    extension->call("reportLeaderboard", {"board", 30.0});
    // This score is an integer and its neighbours are doubles; both kinds are taken. Of 30, 50 and
    // 40 the stored score stays 50, though the lower 40 is also answered with success.
    extension->call("reportLeaderboard", {"board", 50});
    extension->call("reportLeaderboard", {"board", 40.0});
    extension->call("reportLeaderboard", {"", 40.0});
    runtime.gap(1);
    EXPECT_THAT(statuses, ElementsAre("ON_ACHIEVEMENT_SUCCESS 0", "ON_LEADERBOARD_SUCCESS 0",
                                      "ON_LEADERBOARD_SUCCESS 0", "ON_LEADERBOARD_SUCCESS 0", "ON_LEADERBOARD_FAIL 3"));

    // A fresh service (the next run) reads the same state.
    auto state = LocalGameServicesExtension::load();
    EXPECT_TRUE(state.signedIn);
    EXPECT_EQ(state.achievements.count("ach.1"), 1u);
    EXPECT_EQ(state.leaderboards.at("board"), 50);
    EXPECT_TRUE(std::filesystem::exists(file()));
    // The operation name must match the extension's own spelling: an unknown one throws at once
    // instead of answering with a status.
    EXPECT_THROW(extension->call("reportAchievement", {"ach.1", 0.0}), std::invalid_argument);

    extension->call("signOut", {});
    runtime.gap(1);
    EXPECT_EQ(statuses.back(), "ON_SIGN_OUT_SUCCESS 0");
    EXPECT_FALSE(LocalGameServicesExtension::load().signedIn);
}

TEST_F(LocalGameServicesExtensionTest, ABrokenFileIsSetAsideAndTheServiceStartsOver) {
    // Well-formed JSON, but signedIn is a text where the state holds a flag. Nothing is salvaged,
    // not even the achievement "a", and the file ends up under BAD_FILE_NAME.
    std::ofstream(file()) << R"({"signedIn": "yes", "achievements": {"a": 1}})";
    auto state = LocalGameServicesExtension::load();
    EXPECT_FALSE(state.signedIn);
    EXPECT_TRUE(state.achievements.empty());
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(std::filesystem::exists(runtime.storageFolder() / LocalGameServicesExtension::BAD_FILE_NAME));
    extension->call("signIn", {});
    runtime.gap(1);
    EXPECT_THAT(statuses, ElementsAre("ON_SIGN_IN_SUCCESS 0"));
}

TEST_F(LocalGameServicesExtensionTest, AnAnswerAfterTheServiceIsGoneReachesNobody) {
    extension->call("signIn", {});
    // Drops the fixture's reference while the sign-in answer is still pending; that answer must
    // not keep the listener in use.
    extension.reset();
    runtime.gap(1);
    EXPECT_TRUE(statuses.empty());
}

}  // namespace
