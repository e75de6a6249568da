#pragma once
// Whole-game runs recorded up to named frames and each recording replayed for as many frames: the
// replay's picture on its last frame must be the recording's, byte for byte, and the pictures of
// the frames must differ from each other, so that they show a game that moves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

struct NamedFrame {
    int frame;
    const char* what;
};

// `game` runs the binary headless with the arguments in the test's folder and gives its exit
// status; `slurp` reads a file of that folder. `recording` holds the arguments of the recorded
// run except its frames, save folder, record log and screenshot.
inline void expectReplayedFramesMatch(const std::function<int(const std::string&)>& game,
                                      const std::function<std::string(const std::string&)>& slurp,
                                      const std::string& recording, const std::vector<NamedFrame>& frames) {
    std::vector<std::string> pictures;
    for (const NamedFrame& f : frames) {
        const std::string n = std::to_string(f.frame);
        ASSERT_EQ(game(recording + " --frames " + n + " --save-dir save-" + n + " --record " + n +
                       ".log --screenshot recorded-" + n + ".png"),
                  0)
            << f.what << ": " << slurp("err.txt");
        ASSERT_EQ(game("--frames " + n + " --replay " + n + ".log --screenshot replayed-" + n + ".png"), 0)
            << f.what << ": " << slurp("err.txt") << slurp("out.txt");
        EXPECT_THAT(slurp("out.txt"), ::testing::HasSubstr("replay matched")) << f.what;
        const std::string recorded = slurp("recorded-" + n + ".png");
        ASSERT_FALSE(recorded.empty()) << f.what;
        EXPECT_TRUE(recorded == slurp("replayed-" + n + ".png"))
            << f.what << ": the replay's frame " << n << " differs from the recording's";
        for (const std::string& earlier : pictures) EXPECT_FALSE(recorded == earlier) << f.what << ": nothing moved";
        pictures.push_back(recorded);
    }
}

}  // namespace e2e
