// The back-key handlers: every active one acts in the order made and cancels the quit; inactive
// ones and other keys leave the platform's default; handlers may dispose themselves and others
// in the middle of a press, and may outlive the application they listened to.
#include <gtest/gtest.h>

#include "fakes/FakeRuntime.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/util/PlatformContext.h"

namespace {

using platform::runtime::KeyboardEvent;
using sproutfall::device::BackKeyAction;

struct BackKey : ::testing::Test {
    std::unique_ptr<fakes::FakeRuntime> runtime = std::make_unique<fakes::FakeRuntime>();
    std::vector<std::string> heard;

    void SetUp() override { sproutfall::util::PlatformContext::install(runtime.get()); }
    void TearDown() override { sproutfall::util::PlatformContext::install(nullptr); }
    // True when the platform would leave the game.
    bool press(uint32_t code = KeyboardEvent::BACK) {
        KeyboardEvent e(code);
        runtime->application().dispatchEvent(e);
        return !e.defaultPrevented;
    }
    BackKeyAction::Action say(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
};

TEST_F(BackKey, ActiveHandlersActInTheOrderMadeAndKeepTheGameOpen) {
    BackKeyAction first(say("first"));
    BackKeyAction silent;  // no action: only keeps the game open
    BackKeyAction second(say("second"));
    EXPECT_FALSE(press());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    EXPECT_TRUE(press(0x61)) << "another key: nothing";
    first.setActive(false);
    silent.setActive(false);
    second.resetAction(say("replaced"));
    EXPECT_FALSE(press());
    EXPECT_EQ(heard, (std::vector<std::string>{"replaced"}));
    second.setActive(false);
    EXPECT_TRUE(press()) << "no active handler: the key leaves the game";
    second.setActive(true);
    second.dispose();
    second.dispose();
    EXPECT_TRUE(press());
    EXPECT_EQ(heard, std::vector<std::string>{"replaced"});
}

TEST_F(BackKey, AHandlerMayEndItselfAndOthersDuringAPress) {
    BackKeyAction first(say("first"));
    std::unique_ptr<BackKeyAction> second, third, later;
    second = std::make_unique<BackKeyAction>([&] {
        heard.push_back("second");
        second.reset();  // the handler whose action this is
        third.reset();
        later = std::make_unique<BackKeyAction>(say("later"));
    });
    third = std::make_unique<BackKeyAction>(say("third"));
    EXPECT_FALSE(press());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"})) << "one made during a press hears the next";
    EXPECT_FALSE(press());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "later"}));
}

TEST_F(BackKey, AHandlerOutlivingTheApplicationDisposesSafely) {
    auto handler = std::make_shared<BackKeyAction>(say("back"));
    EXPECT_FALSE(press());
    sproutfall::util::PlatformContext::install(nullptr);
    runtime.reset();
    handler->setActive(false);
    handler->dispose();
    handler.reset();
    EXPECT_EQ(heard, std::vector<std::string>{"back"});
}

}  // namespace
