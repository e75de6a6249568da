// A whole headless run of the game recorded to a log, and that log replayed from a fresh start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/ReplayedFrames.h"
#include "lattix/reproduce/RecordLog.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/context/reproduce/SnapshotImpl.h"

namespace {

struct RecordReplay : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-replay-" + std::to_string(::getpid()) + "-" +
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
    // Runs the game with the arguments, after an optional environment prefix for `env`. A run
    // that does not end by itself is stopped after two minutes (status 124).
    int game(const std::string& args, const std::string& env = "") {
        const std::string cmd = "cd '" + dir.string() + "' && env " + env + " timeout 120 '" SPROUTFALL_BINARY "' " +
                                args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(RecordReplay, ARecordedRunReplaysWithEveryInputMatched) {
    ASSERT_EQ(game("--headless --seed 7 --frames 90 --save-dir save --record a.log"), 0) << slurp("err.txt");
    const std::string log = slurp("a.log");
    EXPECT_THAT(log, ::testing::StartsWith("cy35:jp.tolva.lattix.reproduce.RecordLog"));
    EXPECT_THAT(log, ::testing::HasSubstr("SnapshotImpl"));
    EXPECT_THAT(log, ::testing::HasSubstr("RandomSeedCreated"));
    EXPECT_THAT(log, ::testing::HasSubstr("SaveDataLoadComplete"));

    ASSERT_EQ(game("--headless --frames 90 --replay a.log"), 0) << slurp("err.txt") << slurp("out.txt");
    EXPECT_THAT(slurp("out.txt"), ::testing::HasSubstr("replay matched"));
    // The replay ran in a throw-away folder: the recorded run's save folder is untouched by it.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.log.sd"));
}

// The stage the switch chose travels in the log's initial snapshot: the replay needs no --stage.
TEST_F(RecordReplay, ABattleEnteredWithTheStageSwitchRecordsItsTouchesAndReplaysFromTheLogAlone) {
    std::ofstream(dir / "taps.txt") << "30 down 240 700\n32 move 200 720\n40 up 200 720\n50 key back\n";
    ASSERT_EQ(
        game("--headless --seed 5 --frames 70 --save-dir save --stage Stage1Scene --script taps.txt --record a.log "
             "--screenshot recorded.png"),
        0)
        << slurp("err.txt");
    const std::string log = slurp("a.log");
    for (const char* input : {"MouseDown", "MouseDrag", "MouseUp", "Pause", "developmentStage", "Stage1Scene"})
        EXPECT_THAT(log, ::testing::HasSubstr(input)) << input;
    ASSERT_EQ(game("--headless --frames 70 --replay a.log --screenshot replayed.png"), 0)
        << slurp("err.txt") << slurp("out.txt");
    EXPECT_THAT(slurp("out.txt"), ::testing::MatchesRegex("sproutfall: replay matched: all [0-9]+ inputs executed as "
                                                          "recorded\n"));
    EXPECT_TRUE(slurp("recorded.png") == slurp("replayed.png"));
}

// A stage's fight, recorded up to named frames of it and each recording replayed for as many
// frames: the replay's frame shows the recorded one, byte for byte, although the replay spends
// frames waiting for the asynchronous inputs of the start-up and the battle loading.
TEST_F(RecordReplay, ARecordedFightShowsTheRecordedPictureOnEachFrameOfItsReplay) {
    // The player at (240, 600) aims at a pair of tomatoes coming down to the right: the finger
    // pulls back from them and holds until the cone has closed on them.
    std::ofstream(dir / "fight.txt") << "285 down 200 745\n380 up 200 745\n";
    e2e::expectReplayedFramesMatch([this](const std::string& args) { return game("--headless " + args); },
                                   [this](const std::string& name) { return slurp(name); },
                                   "--seed 3 --stage Stage1Scene --script fight.txt",
                                   {
                                       {330, "the tomatoes walking down while the cone closes"},
                                       {382, "the shot's line and the hit tomato"},
                                       {400, "the blast of its bomb, with the combo"},
                                       {470, "late: the stain and the walkers that are left"},
                                   });
    // The blast's fire over the pair, where grass was a moment before: were it gone, the
    // script would no longer fight.
    auto blast = platform::image::BitmapData::loadPng((dir / "recorded-400.png").string());
    ASSERT_TRUE(blast);
    for (auto [x, y] : {std::pair{290, 250}, {360, 240}}) {
        const uint32_t fire = blast->getPixel32(x, y);
        EXPECT_TRUE(((fire >> 16) & 0xFF) > 180 && ((fire >> 8) & 0xFF) < 170 && (fire & 0xFF) < 80)
            << "no blast at (" << x << ", " << y << ") on frame 400: aim the script anew";
    }
}

// Record logs say whether the switch entered a battle; one that cannot, or a replay told another
// stage than its log's, is refused before the game starts.
TEST_F(RecordReplay, ALogThatDoesNotSayWhichBattleItEntersOrAnotherStageIsRefusedInOneLine) {
    ASSERT_EQ(game("--headless --seed 5 --frames 40 --save-dir save --stage Stage1Scene --record stage.log"), 0)
        << slurp("err.txt");
    ASSERT_EQ(game("--headless --seed 5 --frames 40 --save-dir plain --record plain.log"), 0) << slurp("err.txt");
    // A log as the game wrote it before its initial snapshot carried the stage.
    auto old = lattix::reproduce::RecordLog::read(slurp("stage.log"),
                                                  sproutfall::context::reproduce::RecordLogTypes::registry());
    auto snapshot = old->list->front()->logway->param(0).asObjectOf<sproutfall::context::reproduce::SnapshotImpl>();
    ASSERT_TRUE(snapshot && snapshot->logicStatus && snapshot->logicStatus->developmentStage);
    snapshot->logicStatus->developmentStage.reset();
    std::ofstream(dir / "old.log") << old->write(true);

    struct Case {
        std::string args, says;
    } cases[] = {
        {"--replay old.log", "old.log was recorded with --stage before record logs carried the stage"},
        {"--replay stage.log --stage Stage2Scene",
         "--stage Stage2Scene: stage.log was recorded with --stage Stage1Scene"},
        {"--replay plain.log --stage Stage1Scene", "--stage Stage1Scene: plain.log was recorded without --stage"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game("--headless --frames 40 " + c.args), 2) << c.args;
        const std::string err = slurp("err.txt");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.args << ": " << err;
        EXPECT_THAT(err, ::testing::StartsWith("sproutfall: " + c.says)) << c.args;
    }
    // The log's own stage given again changes nothing.
    EXPECT_EQ(game("--headless --frames 40 --replay stage.log --stage Stage1Scene"), 0) << slurp("err.txt");
    EXPECT_THAT(slurp("out.txt"), ::testing::HasSubstr("replay matched"));
}

TEST_F(RecordReplay, AReplayedStartShowsThePictureOfTheRecordedRun) {
    ASSERT_EQ(game("--headless --seed 3 --frames 40 --save-dir save --record a.log --screenshot recorded.png"), 0)
        << slurp("err.txt");
    ASSERT_EQ(game("--headless --frames 40 --replay a.log --screenshot replayed.png"), 0) << slurp("err.txt");
    const std::string recorded = slurp("recorded.png"), replayed = slurp("replayed.png");
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(recorded == replayed) << "the replay's screen differs from the recorded run's";
}

// A log whose loaded save names a class the game does not know: replaying it stops the game on
// its error dialog, which ends a headless replay, since none of the log can run any more.
TEST_F(RecordReplay, AReplayThatStopsOnAnErrorEndsWithTheErrorsStatus) {
    ASSERT_EQ(game("--headless --seed 7 --frames 90 --save-dir save --record a.log"), 0) << slurp("err.txt");
    std::string log = slurp("a.log");
    const std::string saveClass = "sproutfall.save.SaveDataVersion3";
    const size_t at = log.find(saveClass);
    ASSERT_NE(at, std::string::npos);
    log[at + saveClass.size() - 1] = '9';  // same length: the log still reads
    std::ofstream(dir / "broken.log") << log;

    EXPECT_EQ(game("--headless --replay broken.log"), 1) << slurp("err.txt");
    EXPECT_THAT(slurp("err.txt"), ::testing::HasSubstr("unknown class sproutfall.save.SaveDataVersion9"));
    EXPECT_THAT(slurp("out.txt"), ::testing::HasSubstr("the replay stopped before the end of the log"));
}

// The replay's throw-away storage folder is made in the temporary folder, here tmp/; a start that
// fails leaves none of it behind.
TEST_F(RecordReplay, AReplayThatCannotStartLeavesNoStorageFolderBehind) {
    ASSERT_EQ(game("--headless --frames 5 --save-dir save --record a.log"), 0) << slurp("err.txt");
    std::ofstream(dir / "bad.log") << "not a log";
    const std::filesystem::path tmp = dir / "tmp";
    const std::string inTmp = "TMPDIR='" + tmp.string() + "'";
    struct Case {
        std::string args, env;
    } cases[] = {
        {"--headless --frames 5 --replay bad.log", inTmp},
        {"--headless --frames 5 --replay a.log --screenshot shots/a.png", inTmp},
        {"--frames 5 --replay a.log", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + inTmp},
    };
    for (const auto& c : cases) {
        std::filesystem::create_directories(tmp);
        EXPECT_EQ(game(c.args, c.env), 2) << c.args;
        const std::string err = slurp("err.txt");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.args << ": " << err;
        EXPECT_TRUE(std::filesystem::is_empty(tmp))
            << c.args << ": " << std::filesystem::directory_iterator(tmp)->path();
        std::filesystem::remove_all(tmp);
    }
}

TEST_F(RecordReplay, AMalformedLogIsOneLineAndExitCodeTwo) {
    for (const std::string text : {"not a log", "cy35:jp.tolva.lattix.reproduce.RecordLog", ""}) {
        std::ofstream(dir / "bad.log") << text;
        EXPECT_EQ(game("--headless --frames 5 --replay bad.log"), 2) << text;
        const std::string err = slurp("err.txt");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_THAT(err, ::testing::StartsWith("sproutfall: "));
    }
    EXPECT_EQ(game("--headless --frames 5 --replay missing.log"), 2);
}

}  // namespace
