// The one-shot event subscription.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/HandlerUtil.h"

using ::testing::ElementsAre;

namespace {

TEST(HandlerUtilTest, OnceDeliversOnlyTheFirstEvent) {
    platform::runtime::EventDispatcher source;
    std::vector<std::string> got;
    // The handler goes in through once, which takes the listener off again after the first event.
    // The second event therefore finds nobody, and the source no longer reports a listener for
    // that type.
    platform::runtime::HandlerUtil::once(source, "select", [&](platform::runtime::Event& e) { got.push_back(e.type); });
    platform::runtime::Event first("select"), second("select");
    source.dispatchEvent(first);
    source.dispatchEvent(second);
    EXPECT_THAT(got, ElementsAre("select"));
    EXPECT_FALSE(source.hasEventListener("select"));
}

}  // namespace
