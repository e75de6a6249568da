// The tutorial played through by the sproutfall binary from a script of taps: hold the aim, let
// go, shoot the scarecrow, pause on the back key and resume, shoot the pair and wait out the
// defence line until the tutorial's end shows. The run is recorded and its log replayed: the
// replay executes every input as recorded and shows the recorded run's picture, in the pause, on
// the tutorial's end and on frames where the battle moves. And a first start from an empty save
// reaches the stage select through the tutorial.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/ReplayedFrames.h"
#include "platform/PixelProbe.h"
#include "platform/image/BitmapData.h"

namespace {

struct TutorialRun : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-tutorial-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string slurp(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A headless run; one that does not end by itself is stopped after five minutes (status 124).
    int game(const std::string& args) {
        const std::string cmd = "cd '" + dir.string() +
                                "' && SDL_AUDIODRIVER=dummy timeout 300 '" SPROUTFALL_BINARY "' --headless " + args +
                                " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Frames of the whole game run; the tutorial's first step comes some twenty frames in. Each shot
// pulls the finger 150 units back from the player at (240, 600), away from a scarecrow's bomb, and
// holds until the cone has closed on it.
const char* kScript =
    "40 down 240 700\n"   // the first step: hold in the aiming zone ...
    "120 up 240 700\n"    // ... and let go in the second
    "195 down 289 742\n"  // the scarecrow at (150, 400), its bomb 62 above it
    "290 up 289 742\n"
    "300 key back\n"  // the pause, and No in its window
    "320 down 320 472\n"
    "321 up 320 472\n"
    "390 down 166 730\n"  // the pair: (400, 380) ...
    "485 up 166 730\n"
    "510 down 366 681\n"  // ... and (80, 560)
    "605 up 366 681\n";

TEST_F(TutorialRun, AScriptedTutorialIsRecordedAndItsReplayMatchesFrameForFrame) {
    std::ofstream(dir / "taps.txt") << kScript;
    // By frame 850 the last scarecrow has gone, the defence line has had its time and the
    // tutorial's end is up.
    ASSERT_EQ(game("--stage StageTutorial --seed 3 --frames 850 --save-dir save --script taps.txt --record a.log "
                   "--screenshot recorded.png"),
              0)
        << slurp("err.txt");
    const std::string log = slurp("a.log");
    for (const char* input : {"MouseDown", "MouseDrag", "MouseUp", "Pause", "Resume"})
        EXPECT_THAT(log, ::testing::HasSubstr(input)) << input;
    ASSERT_EQ(game("--frames 850 --replay a.log --screenshot replayed.png"), 0) << slurp("err.txt") << slurp("out.txt");
    EXPECT_THAT(slurp("out.txt"), ::testing::HasSubstr("replay matched"));
    const std::string end = slurp("recorded.png");
    ASSERT_FALSE(end.empty());
    EXPECT_TRUE(end == slurp("replayed.png")) << "the replay ends on another picture";

    // Paused by the back key with the first scarecrow falling: the pause is in the log, and the
    // replay stops the battle on the same frame of its fall.
    ASSERT_EQ(game("--stage StageTutorial --seed 3 --frames 315 --save-dir early --script taps.txt --record b.log "
                   "--screenshot paused.png"),
              0)
        << slurp("err.txt");
    EXPECT_THAT(slurp("b.log"), ::testing::HasSubstr("Pause"));
    ASSERT_EQ(game("--frames 315 --replay b.log --screenshot replayed-paused.png"), 0) << slurp("err.txt");
    EXPECT_THAT(slurp("out.txt"), ::testing::HasSubstr("replay matched"));
    const std::string paused = slurp("paused.png");
    ASSERT_FALSE(paused.empty());
    EXPECT_TRUE(paused == slurp("replayed-paused.png")) << "the replay's battle differs from the recorded run's";
    EXPECT_FALSE(paused == end);
}

// The replay's frame N is the recording's frame N, also while the battle moves: the run is
// recorded up to each frame and replayed for as many.
TEST_F(TutorialRun, TheReplayShowsTheRecordedPictureOnFramesWhereTheBattleMoves) {
    std::ofstream(dir / "taps.txt") << kScript;
    e2e::expectReplayedFramesMatch([this](const std::string& args) { return game(args); },
                                   [this](const std::string& name) { return slurp(name); },
                                   "--stage StageTutorial --seed 3 --script taps.txt",
                                   {
                                       {200, "the aim's cone closing on the scarecrow"},
                                       {292, "the shot's line through the scarecrow's bomb"},
                                       {490, "the first of the pair falling, the aim on the second"},
                                       {610, "the shot at the second"},
                                   });
}

// A first start from an empty save: the title, the stage select with the tutorial alone, the
// story's two pages, the tutorial played as above (without the pause), and OK on its end.
const char* kFirstStart =
    "110 down 240 500\n"  // tap to start
    "111 up 240 500\n"
    "180 down 240 228\n"  // the tutorial's row
    "181 up 240 228\n"
    "260 down 410 710\n"  // the story's next button, twice, and once more as it ends
    "261 up 410 710\n"
    "290 down 410 710\n"
    "291 up 410 710\n"
    "320 down 410 710\n"
    "321 up 410 710\n"
    "360 down 240 700\n"  // the tutorial, from some twenty frames after its start
    "440 up 240 700\n"
    "515 down 289 742\n"
    "610 up 289 742\n"
    "690 down 166 730\n"
    "785 up 166 730\n"
    "810 down 366 681\n"
    "905 up 366 681\n"
    "1160 down 240 636\n"  // OK
    "1161 up 240 636\n";

TEST_F(TutorialRun, AFirstStartGoesThroughTheTutorialToTheStageSelectWithTheFirstStageOpen) {
    std::ofstream(dir / "taps.txt") << kFirstStart;
    const std::string cmd = "cd '" + dir.string() +
                            "' && SDL_AUDIODRIVER=dummy timeout 300 '" SPROUTFALL_BINARY
                            "' --headless --seed 3 --frames 1220 --save-dir save --script taps.txt "
                            "--screenshot select.png >out.txt 2>err.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp("err.txt");
    EXPECT_THAT(slurp("save/a.v1.sd"), ::testing::HasSubstr("TutorialDone"));
    // Back on the stage select, whose second row, the first stage, is offered now.
    auto select = platform::image::BitmapData::loadPng((dir / "select.png").string());
    ASSERT_TRUE(select);
    EXPECT_TRUE(probe::pixelNear(*select, 240, 340, 0xFFFFF4D6, 12));
}

}  // namespace
