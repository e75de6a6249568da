// The map union by which asset sets are merged.
#include <gtest/gtest.h>

#include "sproutfall/util/StringMapUtil.h"

namespace {

using sproutfall::util::StringMapUtil;

TEST(StringMapUtil, UnitesMapsAndRefusesASharedKey) {
    const std::map<std::string, int> empty, three{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(StringMapUtil::unite(empty, three), three);
    // std::cref lets the list refer to the maps without copying them. Naming the empty map twice
    // is no clash, since it has no keys to share.
    EXPECT_EQ(StringMapUtil::unite<int>({std::cref(three), std::cref(empty), std::cref(empty)}), three);
    try {
        // All three keys collide here, and the message names "a".
        StringMapUtil::unite(three, three);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "重複するキー : a");
    }
    EXPECT_EQ(three.size(), 3u);
}

}  // namespace
