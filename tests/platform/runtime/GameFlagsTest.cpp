// The command line: every flag, and one line of error for what is wrong.
#include <gtest/gtest.h>

#include "platform/runtime/GameFlags.h"

using platform::runtime::GameFlagsParser;

TEST(GameFlags, ReadsEveryFlag) {
    // 4294967295 is the largest unsigned 32-bit value, so the seed must not pass through a signed
    // 32-bit type on its way.
    auto r = GameFlagsParser::parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--save-dir", "s",
                                     "--seed", "4294967295", "--script", "in.txt", "--record", "log.txt"});
    // The flags are empty when parsing failed, so this stops the test before they are dereferenced
    // and prints the parser's error.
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
    // Covers a flag that is unknown, a value that is missing or empty, a negative count, and a
    // number with trailing characters, which must not be read as 3. 4294967296 is one past the
    // largest seed and must be refused rather than wrap to 0. Recording and replaying exclude each
    // other.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--seed", "4294967296"},
        {"--screenshot"},
        {"--script", ""},
        {"--record", "a", "--replay", "b"},
    };
    for (const auto& args : bad) {
        auto r = GameFlagsParser::parse(args);
        EXPECT_FALSE(r.flags) << args[0];
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(GameFlags, TheOnlineProfileAndItsServer) {
    auto r = GameFlagsParser::parse({"--online", "--server", "http://127.0.0.1:8080/"});
    ASSERT_TRUE(r.flags) << r.error;
    EXPECT_TRUE(r.flags->online);
    // The request paths follow the address, so its closing slash is left off.
    EXPECT_EQ(r.flags->server, "http://127.0.0.1:8080");
    EXPECT_FALSE(GameFlagsParser::parse({}).flags->online);
    // A server without the online profile is refused, not ignored, and the error has to name the
    // flag that is lacking.
    auto alone = GameFlagsParser::parse({"--server", "https://game.example.org"});
    EXPECT_FALSE(alone.flags);
    EXPECT_NE(alone.error.find("--online"), std::string::npos) << alone.error;
    for (const char* flag : {"--online", "--server URL"})
        EXPECT_NE(GameFlagsParser::helpText().find(flag), std::string::npos) << flag;
}

TEST(GameFlags, ServerAddressesAreHttpsOrLoopbackHttpAndNameOnlyTheServer) {
    struct Case {
        const char* address;
        bool good;
    };
    // The scheme is matched in either case. All of 127.x.x.x counts as loopback, but only written
    // out in four parts, so 127.1 is refused, and so is a host name that merely begins with
    // 127.0.0.1. Ports run from 1 to 65535: 0 and 65536 are the nearest values outside, and a
    // colon with no port after it is refused as well.
    const Case cases[] = {
        {"https://game.example.org", true},
        {"https://game.example.org:8443", true},
        {"HTTPS://Game.Example.org", true},
        {"https://[2001:db8::1]:443", true},
        {"http://127.0.0.1:5000", true},
        {"http://127.9.8.7", true},
        {"http://localhost:5000", true},
        {"http://[::1]:5000", true},
        // Plain http leaves the machine: refused.
        {"http://game.example.org", false},
        {"http://10.0.0.1:5000", false},
        {"http://127.0.0.1.example.org", false},
        {"http://128.0.0.1", false},
        {"http://127.1", false},
        {"http://[::2]", false},
        // Not a server's address, or more than one.
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:5000", false},
        {"https://", false},
        {"https://:443", false},
        {"https://game.example.org/api", false},
        {"https://game.example.org?x=1", false},
        {"https://user@game.example.org", false},
        {"https://game.example.org:0", false},
        {"https://game.example.org:65536", false},
        {"https://game.example.org:", false},
        {"https://game example.org", false},
        {"https://[::1", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(GameFlagsParser::isServerAddress(c.address, why), c.good) << c.address << ": " << why;
        // The same address goes through the whole command line too, so the check on its own and
        // the parser cannot come to disagree.
        auto r = GameFlagsParser::parse({"--online", "--server", c.address});
        EXPECT_EQ(bool(r.flags), c.good) << c.address;
        if (!c.good) {
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
}

TEST(GameFlags, TheStageSwitchTakesOneOfTheStagesTheGameNames) {
    const std::vector<std::string> stages = {"Stage1Scene", "StageEndless"};
    // The parser gets the stage names from its caller; the flag is good only if its value is in
    // that list.
    auto r = GameFlagsParser::parse({"--stage", "StageEndless"}, stages);
    ASSERT_TRUE(r.flags) << r.error;
    EXPECT_EQ(r.flags->stage, "StageEndless");
    // Without the flag the stage stays unset; the first name in the list is not taken as a
    // default.
    EXPECT_FALSE(GameFlagsParser::parse({}, stages).flags->stage);
    // The last two are a name outside the list and a listed name in the wrong case: names must
    // match exactly.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--stage"}, {"--stage", ""}, {"--stage", "Stage2Scene"}, {"--stage", "stage1scene"}}) {
        auto b = GameFlagsParser::parse(bad, stages);
        EXPECT_FALSE(b.flags) << (bad.size() > 1 ? bad[1] : "(none)");
        EXPECT_EQ(b.error.find('\n'), std::string::npos);
        EXPECT_NE(b.error.find("--stage"), std::string::npos) << b.error;
    }
    const std::string help = GameFlagsParser::helpText(stages);
    EXPECT_NE(help.find("--stage NAME"), std::string::npos);
    EXPECT_NE(help.find("Stage1Scene StageEndless"), std::string::npos) << help;
}
