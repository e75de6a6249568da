/*
 * Drives the GooglePlayGameServices singleton against a recording extension. One path runs
 * inwards: a status event emitted by the extension has to come out as a typed event with a number.
 * The other runs outwards: each operation has to reach the extension under a fixed name with its
 * arguments. The singleton and the extension factories are shared state that outlasts a test, so
 * the fixture resets both, and the factory has to be installed before the first getInstance().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/RecordingExtensionContext.h"
#include "fakes/SandboxedRuntime.h"
#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/GooglePlayGameServices.h"
#include "sproutfall/extensions/GooglePlayGameServicesEvent.h"
#include "sproutfall/util/PlatformContext.h"

using sproutfall::extensions::ExtensionContextFactory;
using sproutfall::extensions::GooglePlayGameServices;
using sproutfall::extensions::GooglePlayGameServicesEvent;
using ::testing::ElementsAre;

namespace {

class GooglePlayGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        sproutfall::util::PlatformContext::install(&runtime);
        // The factory captures the fixture, so it must be gone before the fixture is; TearDown
        // sees to that with restoreDefaults().
        ExtensionContextFactory::install(GooglePlayGameServices::EXTENSION_ID, [this] { return extension; });
        GooglePlayGameServices::resetForTest();
    }
    void TearDown() override {
        // The instance goes first, while the runtime and the extension it was made with are still
        // in place.
        GooglePlayGameServices::resetForTest();
        ExtensionContextFactory::restoreDefaults();
        sproutfall::util::PlatformContext::install(nullptr);
    }
    // Every event the wrapper dispatches, as "TYPE statusCode".
    void listen(GooglePlayGameServices& gs) {
        for (const char* type :
             {"ON_SIGN_IN_SUCCESS", "ON_SIGN_IN_FAIL", "ON_SIGN_OUT_SUCCESS", "ON_SIGN_OUT_FAIL", "ON_ACHIEVEMENT_FAIL",
              "ON_ACHIEVEMENT_SUCCESS", "ON_LEADERBOARD_FAIL", "ON_LEADERBOARD_SUCCESS"})
            gs.addEventListener(type, [this](platform::runtime::Event& e) {
                // The cast is to a reference, so an event of another class would throw here and
                // not pass unnoticed.
                events.push_back(e.type + " " +
                                 std::to_string(dynamic_cast<GooglePlayGameServicesEvent&>(e).statusCode));
            });
    }

    fakes::SandboxedRuntime runtime;
    std::shared_ptr<fakes::RecordingExtensionContext> extension = std::make_shared<fakes::RecordingExtensionContext>();
    std::vector<std::string> events;
};

TEST_F(GooglePlayGameServicesTest, StatusEventsBecomeTypedEventsWithTheLevelsLeadingInteger) {
    auto& gs = *GooglePlayGameServices::getInstance();
    listen(gs);
    // Six events go in and four are heard. "12 seconds" gives 12, while "no number" and the empty
    // level give 0. The unknown type and the lower-case one reach no listener, so types are
    // matched by exact case.
    extension->emit("ON_LEADERBOARD_FAIL", "3");
    extension->emit("ON_LEADERBOARD_FAIL", "no number");
    extension->emit("ON_SIGN_IN_FAIL", "12 seconds");
    extension->emit("ON_ACHIEVEMENT_SUCCESS", "");
    extension->emit("ON_SOMETHING_ELSE", "1");
    extension->emit("on_sign_in_success", "0");
    EXPECT_THAT(events, ElementsAre("ON_LEADERBOARD_FAIL 3", "ON_LEADERBOARD_FAIL 0", "ON_SIGN_IN_FAIL 12",
                                    "ON_ACHIEVEMENT_SUCCESS 0"));
}

TEST_F(GooglePlayGameServicesTest, OperationsGoToTheExtensionByTheirNames) {
    auto& gs = *GooglePlayGameServices::getInstance();
    gs.signIn();
    gs.signOut();
    gs.reportAchievement("ach");
    gs.showStandardAchievements();
    gs.reportLeaderboard("board", 12.5);
    gs.showStandardLeaderboards("board");
    // The names are compared letter by letter with what the extension receives, reportAchievemnt
    // included, so both sides have to change together.
    EXPECT_THAT(extension->operations(), ElementsAre("signIn", "signOut", "reportAchievemnt", "showAchievements",
                                                     "reportLeaderboard", "showLeaderboards"));
    // The caller gave only the id; the wrapper adds the 0.0 itself.
    EXPECT_THAT(extension->calls[2].args, ElementsAre(lattix::util::Value("ach"), lattix::util::Value(0.0)));
    EXPECT_THAT(extension->calls[4].args, ElementsAre(lattix::util::Value("board"), lattix::util::Value(12.5)));

    // Only a boolean true answer means signed in.
    EXPECT_FALSE(gs.authenticated());
    extension->isSigned = true;
    EXPECT_TRUE(gs.authenticated());
    // The extension now answers with text instead of a boolean, which must count as not signed in
    // even though isSigned is still true.
    extension->answersText = true;
    EXPECT_FALSE(gs.authenticated());
}

TEST_F(GooglePlayGameServicesTest, OneInstanceAndAClearErrorWithoutTheExtension) {
    const auto& first = GooglePlayGameServices::getInstance();
    EXPECT_EQ(GooglePlayGameServices::getInstance().get(), first.get());
    try {
        GooglePlayGameServices second;
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "This is a singleton, use getInstance(), do not call the constructor directly.");
    }

    // Without this reset getInstance() would hand back the existing instance and never ask for the
    // extension.
    GooglePlayGameServices::resetForTest();
    ExtensionContextFactory::install(GooglePlayGameServices::EXTENSION_ID, nullptr);
    try {
        GooglePlayGameServices::getInstance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
    }
    // The failure leaves no half-made instance behind.
    ExtensionContextFactory::install(GooglePlayGameServices::EXTENSION_ID, [this] { return extension; });
    EXPECT_TRUE(GooglePlayGameServices::getInstance());
}

TEST_F(GooglePlayGameServicesTest, SupportedOnAndroidAndWhereTheDesktopStandInServes) {
    // On Android the manufacturer's text is enough, even with no factory installed. On Linux the
    // answer depends on the factory: false without one, true once the defaults are back.
    runtime.setManufacturer("Android Linux");
    ExtensionContextFactory::install(GooglePlayGameServices::EXTENSION_ID, nullptr);
    EXPECT_TRUE(GooglePlayGameServices::isSupported());
    runtime.setManufacturer("Linux");
    EXPECT_FALSE(GooglePlayGameServices::isSupported());
    ExtensionContextFactory::restoreDefaults();
    EXPECT_TRUE(GooglePlayGameServices::isSupported());
}

}  // namespace
