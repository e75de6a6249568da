// The command line: every flag, and one line of error for what is wrong.
#include <gtest/gtest.h>

#include "platform/runtime/GameFlags.h"

using platform::runtime::GameFlagsParser;

TEST(GameFlags, ReadsEveryFlag) {
    auto r = GameFlagsParser::parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--save-dir", "s",
                                     "--seed", "4294967295", "--script", "in.txt", "--record", "log.txt"});
    ASSERT_TRUE(r.flags) << r.error;
    EXPECT_TRUE(r.flags->headless);
    EXPECT_EQ(r.flags->frames, 30);
    EXPECT_EQ(r.flags->screenshot, "a.png");
    EXPECT_EQ(r.flags->saveDir, "s");
    EXPECT_EQ(r.flags->seed, 4294967295u);
    EXPECT_EQ(r.flags->script, "in.txt");
    EXPECT_EQ(r.flags->record, "log.txt");
    EXPECT_TRUE(GameFlagsParser::parse({"--help"}).flags->help);
    EXPECT_TRUE(GameFlagsParser::parse({"--version"}).flags->version);
    EXPECT_NE(GameFlagsParser::helpText().find("--script FILE"), std::string::npos);
}

TEST(GameFlags, BadCommandLinesGiveOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "3x"}, {"--seed", "4294967296"},
        {"--screenshot"}, {"--script", ""}, {"--record", "a", "--replay", "b"},
    };
    for (const auto& args : bad) {
        auto r = GameFlagsParser::parse(args);
        EXPECT_FALSE(r.flags) << args[0];
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}
