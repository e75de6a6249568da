// The sproutfall binary run headless as a player would start it: the game's screenshot,
// scripted input, the status of a run that stopped on an error, and the one-line errors for a
// missing display, bad flags and bad scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/PixelProbe.h"
#include "platform/image/BitmapData.h"

using platform::image::BitmapData;

namespace {

struct Result {
    int code = -1;
    std::string out, err;
};

struct GameRun : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sproutfall-e2e-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the game with the arguments, after an optional environment prefix for `env`. A run
    // that does not end by itself is stopped after two minutes (status 124).
    Result game(const std::string& args, const std::string& env = "") {
        const std::string cmd = "cd '" + dir.string() + "' && env " + env + " timeout 120 '" SPROUTFALL_BINARY "' " +
                                args + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(dir / "out.txt");
        r.err = slurp(dir / "err.txt");
        return r;
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

int lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

// The loading cover stands on the screen from the GPU start until both asset sets are uploaded.
bool showsLoadingCover(const BitmapData& shot) {
    const uint32_t tomato = shot.getPixel32(70, 462);
    const int r = (tomato >> 16) & 0xFF, g = (tomato >> 8) & 0xFF, b = tomato & 0xFF;
    return r > 150 && g < 90 && b < 90;
}

TEST_F(GameRun, HeadlessRunWritesAScreenshotOfTheGame) {
    const Result r = game("--headless --frames 2 --save-dir save --screenshot shot.png");
    ASSERT_EQ(r.code, 0) << r.err;
    auto shot = BitmapData::loadPng((dir / "shot.png").string());
    ASSERT_EQ(shot->width(), 480);
    ASSERT_EQ(shot->height(), 800);
    EXPECT_TRUE(showsLoadingCover(*shot));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save"));
}

TEST_F(GameRun, TheStageSwitchShowsThatStagesBattleAfterTheUpload) {
    const Result r = game("--headless --frames 40 --save-dir save --stage Stage1Scene --screenshot battle.png");
    ASSERT_EQ(r.code, 0) << r.err;
    auto shot = BitmapData::loadPng((dir / "battle.png").string());
    EXPECT_FALSE(showsLoadingCover(*shot));
    // The shot button's red knob below the player, and the pause button's white ring.
    const uint32_t knob = shot->getPixel32(222, 728);
    EXPECT_GT((knob >> 16) & 0xFF, 180u);
    EXPECT_LT((knob >> 8) & 0xFF, 120u);
    const uint32_t ring = shot->getPixel32(449, 95);
    EXPECT_GT(ring & 0xFF, 200u);
    EXPECT_GT((ring >> 8) & 0xFF, 200u);
}

TEST_F(GameRun, ScriptedInputArrivesAtItsFrame) {
    // The back key quits at frame 3, while the assets are still being uploaded under the cover;
    // left to run, the upload ends and the cover is gone by frame 40.
    write("back.txt", "# touches, then the back key\n1 down 100 480\n2 up 100 480\n3 key back\n");
    const Result quit = game("--headless --frames 40 --save-dir save --script back.txt --screenshot quit.png");
    ASSERT_EQ(quit.code, 0) << quit.err;
    EXPECT_TRUE(showsLoadingCover(*BitmapData::loadPng((dir / "quit.png").string())));
    const Result full = game("--headless --frames 40 --save-dir save --screenshot full.png");
    ASSERT_EQ(full.code, 0) << full.err;
    EXPECT_FALSE(showsLoadingCover(*BitmapData::loadPng((dir / "full.png").string())));
}

// A save folder the game cannot use stops it on its error dialog at the splash screen; nobody
// presses OK, and the run still ends with the status OK would give.
TEST_F(GameRun, ARunThatStoppedOnAnErrorEndsWithTheErrorsStatus) {
    struct Case {
        const char* name;
        std::function<void()> breakSave;
        std::string args;
        int code;
    } cases[] = {
        // A save that is no serialized text: an error without a number.
        {"unreadable save", [&] { write("save/a.v1.sd", "garbage"); }, "--frames 40", 1},
        // The save file is a folder: reading it fails with the system's error number, EISDIR.
        {"save is a folder", [&] { std::filesystem::create_directories(dir / "save/a.v1.sd"); }, "--frames 40", EISDIR},
        // The player closes the dialog with the back key, then quits with it.
        {"back key",
         [&] {
             write("save/a.v1.sd", "garbage");
             write("back.txt", "30 key back\n31 key back\n");
         },
         "--script back.txt", 1},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir / "save");
        std::filesystem::create_directories(dir / "save");
        c.breakSave();
        const Result r = game("--headless --save-dir save " + c.args);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("firstErrorId="), std::string::npos) << c.name;
    }
}

TEST_F(GameRun, WithoutADisplayOrHeadlessItSaysSoInOneLineAndEndsWith2) {
    const Result r = game("--frames 1 --save-dir save", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(lines(r.err), 1) << r.err;
    EXPECT_EQ(r.err.rfind("sproutfall: no display", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos);
}

TEST_F(GameRun, BadFlagsAndScriptsAreOneLineWithExitCode2) {
    write("bad.txt", "0 down 1 2\n1 tap 3 4\n");
    struct Case {
        std::string args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown flag: --bogus"},
        {"--frames many", "--frames needs a whole number"},
        {"--headless --save-dir save --script bad.txt", "bad.txt:2: unknown event \"tap\""},
        {"--headless --save-dir save --script missing.txt", "missing.txt: cannot read the script"},
        // Files written at exit are checked at the start, not after the whole run.
        {"--headless --frames 30 --save-dir save --screenshot shots/a.png",
         "--screenshot shots/a.png: there is no folder shots"},
        {"--headless --frames 30 --save-dir save --record logs/a.log", "--record logs/a.log: there is no folder logs"},
        {"--headless --frames 30 --save-dir save --record bad.txt/a.log",
         "--record bad.txt/a.log: bad.txt is not a folder"},
    };
    for (const auto& c : cases) {
        const Result r = game(c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_EQ(lines(r.err), 1) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST_F(GameRun, VersionAndHelp) {
    const Result v = game("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out.rfind("sproutfall ", 0), 0u);
    const Result h = game("--help");
    EXPECT_EQ(h.code, 0);
    for (const char* flag :
         {"--headless", "--frames", "--screenshot", "--save-dir", "--seed", "--script", "--record", "--replay"})
        EXPECT_NE(h.out.find(flag), std::string::npos) << flag;
}
