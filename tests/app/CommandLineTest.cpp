// The game binary's command line, run as a player or a script would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct GameRun {
    // The exit code, or -1 when the shell did not end by a normal exit.
    int status;
    std::string output;
};

// Goes through the shell, so args may hold several words; 2>&1 puts error text into output too.
GameRun runGame(const std::string& args) {
    std::string cmd = std::string(SPROUTFALL_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CommandLineTest, VersionHelpAndBadFlags) {
    GameRun version = runGame("--version");
    EXPECT_EQ(version.status, 0);
    // The pattern has to match the whole output, so a warning before or after the version fails
    // here.
    EXPECT_THAT(version.output, ::testing::MatchesRegex("sproutfall [0-9]+\\.[0-9]+\\.[0-9]+\n"));

    GameRun help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--frames", "--screenshot", "--save-dir", "--seed", "--script", "--record",
                             "--replay", "--stage NAME", "StageTutorial", "Stage1Scene", "StageEndless2"})
        EXPECT_THAT(help.output, ::testing::HasSubstr(flag));

    // Unknown flags, flags without their value and values out of range; stagetutorial shows that
    // stage names are case-sensitive.
    for (const char* bad : {"--bogus", "--frames", "--frames x", "--seed -1", "--record", "--stage Stage21Scene",
                            "--stage stagetutorial"}) {
        GameRun r = runGame(bad);
        EXPECT_EQ(r.status, 2) << bad;
        // Exactly one newline: a short message, not the whole help text.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << bad << ": " << r.output;
    }
}

}  // namespace
